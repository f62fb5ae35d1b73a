#pragma once

#include "drill/drillstate.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QFrame;
class QLabel;

namespace zorvan {

class AboutPanel;
class PictureBox;
class ExerciseWindow;

// The start-up window: the menu that opens the three exercises and the
// About panel, above two pictures.
class Form4 final : public QMainWindow
{
    Q_OBJECT

public:
    Form4();
    ~Form4() override;

    void mnuTU_Click();
    void mnuTD_Click();
    void mnuSV_Click();
    void mnuAbout_Click();
    void Label1_Click();

    Integer aboutClicks = 0;

    // The exercise window that is loaded, if any (0 multiplication,
    // 1 division, 2 addition and subtraction).
    ExerciseWindow *exercise(int which) const;

    // The About text, six lines separated by CR LF.
    static QString aboutText();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum Exercise { Multiplication, Division, Sums };
    void openExercise(Exercise which);
    void unload(Exercise which);
    void countAboutClick();

    std::array<QPointer<ExerciseWindow>, 3> m_exercises;

    QAction *mnuTU = nullptr;
    QAction *mnuTD = nullptr;
    QAction *mnuSV = nullptr;
    QAction *mnuAbout = nullptr;
    QFrame *Frame1 = nullptr;
    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    AboutPanel *Label1 = nullptr;
};

} // namespace zorvan
