/*
 * Prepares the application, shows the start-up window and runs its event loop.
 */
#include "app/form4.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zorvan::prepareApplication();
    zorvan::Form4 window;
    window.show();
    return app.exec();
}
