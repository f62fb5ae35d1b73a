// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace zorvan {

// One square of the test's progress row: an opaque fill with a thin border
// in the window-text colour. Neighbouring lamps overlap by one pixel, so
// they share a border line.
class Lamp final : public QWidget
{
    Q_OBJECT

public:
    explicit Lamp(QWidget *parent = nullptr);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    // The colour of a lamp no answer has lit yet: the system's 3D light.
    void setUnlit();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

} // namespace zorvan
