// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QStringList>

namespace zorvan {

// The About panel: its text (lines separated by CR LF) on a light grey
// ground, wrapped between words where a line is wider than the panel. Lines
// stand as close as the font's height allows, so all of the text fits.
class AboutPanel final : public QLabel
{
    Q_OBJECT

public:
    explicit AboutPanel(const QString &text, QWidget *parent = nullptr);

    // The text as the panel shows it, one entry a visual line.
    QStringList visualLines() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    template<typename Visit>
    void layOut(Visit &&visit) const;
};

} // namespace zorvan
