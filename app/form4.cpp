#include "app/form4.h"

#include "app/aboutpanel.h"
#include "app/pictures.h"
#include "drill/exercisewindow.h"
#include "drill/form1.h"
#include "drill/form2.h"
#include "drill/form3.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>

#include <memory>

namespace zorvan {

namespace {

QAction *addCommand(QMenuBar *bar, const char *name, const QString &caption)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

PictureBox *addPicture(QWidget *parent, const char *name, const QRect &geometry, const QImage &image)
{
    auto *picture = new PictureBox(image, parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(geometry);
    return picture;
}

} // namespace

QString Form4::aboutText()
{
    return QStringLiteral("  Программа для развития вычислительных          навыков младших школьников.\r\n"
                          "   ________________________________________\r\n"
                          "   Zorvan, версия %1\r\n"
                          "   Свободная программа.\r\n"
                          "   Об ошибках сообщайте, как сказано\r\n"
                          "   в файле README проекта.")
        .arg(QStringLiteral(ZORVAN_VERSION));
}

Form4::Form4()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Zorvan"));
    setWindowIcon(windowIconPicture());
    // The menu's captions are all in the one face the font resolves to; not
    // gathering fallback faces for other scripts keeps start-up quick.
    QFont menuFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25);
    menuFont.setStyleStrategy(QFont::NoFontMerging);
    setFont(menuFont);

    QMenuBar *bar = menuBar();
    mnuTU = addCommand(bar, "mnuTU", QStringLiteral("Таблица умножения"));
    mnuTD = addCommand(bar, "mnuTD", QStringLiteral("Таблица деления"));
    mnuSV = addCommand(bar, "mnuSV", QStringLiteral("Сложение и вычитание"));
    mnuAbout = addCommand(bar, "mnuAbout", QStringLiteral("О программе"));
    connect(mnuTU, &QAction::triggered, this, &Form4::mnuTU_Click);
    connect(mnuTD, &QAction::triggered, this, &Form4::mnuTD_Click);
    connect(mnuSV, &QAction::triggered, this, &Form4::mnuSV_Click);
    connect(mnuAbout, &QAction::triggered, this, &Form4::mnuAbout_Click);

    // The client area below the menu bar.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(0, 0, 6540, 3180).size());
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A frame without a caption: an etched line around the pictures.
    Frame1 = new QFrame(client);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(120, 0, 6375, 3135));
    Image1 = addPicture(Frame1, "Image1", twips(120, 240, 2100, 2715), boyPicture());
    Image2 = addPicture(Frame1, "Image2", twips(2520, 240, 3750, 2760), titlePicture());

    // The About panel lies over the upper part of the title picture and
    // reaches past the frame's right edge, which cuts it off.
    Label1 = new AboutPanel(aboutText(), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(3240, 0, 3255, 1455));
    Label1->setFont(layoutFont(QStringLiteral("Calibri"), 8.25));
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(palette);
    Label1->hide();
    connect(Label1, &AboutPanel::clicked, this, &Form4::Label1_Click);
}

Form4::~Form4()
{
    for (const auto &window : m_exercises)
        delete window.data();
}

ExerciseWindow *Form4::exercise(int which) const
{
    return m_exercises.at(std::size_t(which)).data();
}

void Form4::openExercise(Exercise which)
{
    QPointer<ExerciseWindow> &slot = m_exercises[which];
    const bool fresh = slot.isNull();
    if (fresh) {
        std::unique_ptr<ExerciseWindow> window;
        switch (which) {
        case Multiplication:
            window = std::make_unique<Form1>();
            break;
        case Division:
            window = std::make_unique<Form2>();
            break;
        case Sums:
            window = std::make_unique<Form3>();
            break;
        }
        slot = window.release();
        connect(slot, &ExerciseWindow::unloaded, this, [this, which] { m_exercises[which] = nullptr; });
        slot->Form_Load();
    }
    if (slot) { // the window may have gone while its load step showed a message
        if (fresh)
            slot->centreOnScreen(this);
        slot->show();
        slot->raise();
        slot->activateWindow();
    }
    for (const Exercise other : {Multiplication, Division, Sums}) {
        if (other != which)
            unload(other);
    }
}

void Form4::unload(Exercise which)
{
    // A running test goes with its window, without a record.
    delete m_exercises[which].data();
    m_exercises[which] = nullptr;
}

void Form4::mnuTU_Click()
{
    openExercise(Multiplication);
}

void Form4::mnuTD_Click()
{
    openExercise(Division);
}

void Form4::mnuSV_Click()
{
    openExercise(Sums);
}

void Form4::countAboutClick()
{
    // The panel shows while the count is odd; at the top of its range the
    // count steps back instead of overflowing, so it still alternates.
    aboutClicks = aboutClicks < 32767 ? Integer(aboutClicks + 1) : Integer(32766);
}

void Form4::mnuAbout_Click()
{
    countAboutClick();
    Label1->setVisible(aboutClicks % 2 == 1);
}

void Form4::Label1_Click()
{
    countAboutClick();
    Label1->hide();
}

void Form4::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, every window with it; a
    // running test is dropped without a record.
    for (const Exercise which : {Multiplication, Division, Sums})
        unload(which);
    event->accept();
    QCoreApplication::quit();
}

} // namespace zorvan
