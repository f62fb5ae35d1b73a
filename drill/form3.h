#pragma once

#include "drill/exercisewindow.h"
#include "problems/sums.h"

class QGroupBox;

namespace zorvan {

// "Сложение и вычитание": four training ranges and two tests, with problems
// generated as they are needed.
class Form3 final : public ExerciseWindow
{
    Q_OBJECT

public:
    Form3();

    void Command2_Click() override; // the test "-20 + 20"
    void Command3_Click() override; // the test "0 - 20"

protected:
    void drawProblem() override;
    QString storedAnswer() const override;
    QString correctionProblemText() const override;
    void applyTrainingButton(Integer index) override;

private:
    static void applyRange(const problems::SumRange &range);

    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
};

} // namespace zorvan
