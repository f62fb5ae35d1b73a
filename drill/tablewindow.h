#pragma once

#include "drill/exercisewindow.h"
#include "problems/tables.h"

class QGroupBox;

namespace zorvan {

// The multiplication and the division window: training buttons "2" to "9",
// "ВСЯ ТАБЛИЦА" and one test, with problems from a bank.
class TableWindow : public ExerciseWindow
{
    Q_OBJECT

public:
    void Command2_Click() override; // "ВСЯ ТАБЛИЦА"
    void Command3_Click() override; // "ТЕСТИРОВАНИЕ"

protected:
    TableWindow(const ExerciseTraits &traits, const problems::TableBank &bank);

    void fillBank() override;
    void drawProblem() override;
    QString storedAnswer() const override;
    QString correctionProblemText() const override;
    void applyTrainingButton(Integer index) override;
    void onTestStart() override;

private:
    const problems::TableBank &m_bank;
    QGroupBox *Frame2 = nullptr;
};

} // namespace zorvan
