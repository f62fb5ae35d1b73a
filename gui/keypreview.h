// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace zorvan {

// Lets a window see every typed character before the control that has the
// focus, as a character (both Enter keys are a carriage return). The
// character then goes on to the control unchanged.
class KeyPreview final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(char16_t character)>;

    // Lives as long as `window`, whose child it becomes.
    KeyPreview(QWidget *window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Handler m_handler;
};

} // namespace zorvan
