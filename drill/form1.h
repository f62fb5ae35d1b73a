#pragma once

#include "drill/tablewindow.h"

namespace zorvan {

// "Таблица умножения".
class Form1 final : public TableWindow
{
    Q_OBJECT

public:
    Form1();
};

} // namespace zorvan
