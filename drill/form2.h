#pragma once

#include "drill/tablewindow.h"

namespace zorvan {

// "Таблица деления".
class Form2 final : public TableWindow
{
    Q_OBJECT

public:
    Form2();
};

} // namespace zorvan
