// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvan::files {

// Why a file operation failed, in words a teacher can act on (Russian).
// `error` is the errno value the failing call left.
QString describeFileError(int error);

} // namespace zorvan::files
