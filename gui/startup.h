#pragma once

namespace zorvan {

// What the application needs before its first window: its name and the
// stand-ins for the layout's fonts where a system lacks them.
void prepareApplication();

} // namespace zorvan
