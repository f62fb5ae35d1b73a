// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The report on paper: its sections laid out on A4 pages under their
// heading and page numbers, printed or made into a PDF, and the files the
// teacher's program saves, by the saving policy of files/savepolicy.h.

#include "teacher/reports.h"

#include "files/savepolicy.h"
#include "platform/journalfolders.h"
#include "records/records.h"
#include "teacher/texts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>
#include <numeric>
#include <vector>

namespace zorvan::teacher {

namespace {

// One section's document at the given body size; with `drawImages` false its
// pictures are blank stand-ins of no size, which lay out the same, since
// every <img> gives its width and height.
std::unique_ptr<QTextDocument> laidOut(const ReportSection &section, const QFont &font, QSizeF size,
                                       bool drawImages)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    for (const auto &[url, draw] : section.images) {
        QImage blank(1, 1, QImage::Format_RGB32);
        blank.fill(Qt::white);
        document->addResource(QTextDocument::ImageResource, url, drawImages ? draw() : blank);
    }
    document->setHtml(section.html);
    document->setPageSize(size);
    return document;
}

// Saved files are never a journal of the folder saved in or of its
// computers' folders.
QList<files::Folder> journalFoldersOf(const files::Folder &folder)
{
    return journalFolders(folder);
}

} // namespace

int Report::paint(QPagedPaintDevice &printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const int resolution = printer.logicalDpiX();
    const QRect page = printer.pageLayout().paintRectPixels(resolution);
    const double scale = resolution / 96.0; // the documents are laid out at 96 dots an inch
    const QSizeF body(page.width() / scale, page.height() / scale);
    // Sizes in pixels of the 96-dot layout, the same on every printer: 10
    // and 8 points.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    QFont headingFont = font;
    headingFont.setPixelSize(11);
    const double headingHeight = 36; // at 96 dots an inch
    const QSizeF textSize(body.width(), body.height() - headingHeight);

    // Pages are counted first, for "Стр. N из M"; then each section is laid
    // out again with its pictures, painted, and let go.
    std::vector<int> pages;
    for (const ReportSection &section : m_sections)
        pages.push_back(std::max(1, laidOut(section, font, textSize, false)->pageCount()));
    const int totalPages = std::accumulate(pages.begin(), pages.end(), 0);

    int pageNumber = 0;
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        const std::unique_ptr<QTextDocument> document = laidOut(m_sections.at(s), font, textSize, true);
        for (int i = 0; i < pages.at(std::size_t(s)); ++i) {
            if (pageNumber > 0)
                printer.newPage();
            ++pageNumber;
            painter.save();
            painter.scale(scale, scale);
            painter.setFont(headingFont);
            painter.setPen(Qt::black);
            const double numberWidth = 90;
            painter.drawText(QRectF(0, 0, body.width() - numberWidth, headingHeight - 8),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             Texts::tr("Журнал Zorvan. ") + heading());
            painter.drawText(QRectF(body.width() - numberWidth, 0, numberWidth, headingHeight - 8),
                             Qt::AlignRight | Qt::AlignTop,
                             Texts::tr("Стр. %1 из %2").arg(pageNumber).arg(totalPages));
            painter.drawLine(QPointF(0, headingHeight - 6), QPointF(body.width(), headingHeight - 6));
            painter.translate(0, headingHeight - i * textSize.height());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, i * textSize.height(), textSize.width(), textSize.height());
            painter.setClipRect(context.clip);
            document->documentLayout()->draw(&painter, context);
            painter.restore();
        }
    }
    painter.end();
    return pageNumber;
}

QString saveFile(const QString &path, const QByteArray &bytes)
{
    return saveFile(path, [&bytes](const files::PieceWriter &write) { return write(bytes); });
}

QString saveFile(const QString &path, const std::function<bool(const files::PieceWriter &)> &contents)
{
    return files::saveFile(path, contents, journalFoldersOf);
}

QByteArray pdfBytes(const Report &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setCreator(Texts::tr("Журнал Zorvan"));
    writer.setTitle(Texts::tr("Журнал Zorvan"));
    // The painter is done with the pages, and the file written, once paint() returns.
    if (report.paint(writer) == 0)
        return {};
    return buffer.data();
}

QString savePdfBytes(const QString &path, const QByteArray &pdf)
{
    return pdf.isEmpty() ? files::cannotSave(path, files::writingFailed()) : saveFile(path, pdf);
}

QString writePdf(const Report &report, const QString &path)
{
    const QString obstacle = files::saveObstacle(path, journalFoldersOf);
    if (!obstacle.isEmpty())
        return files::cannotSave(path, obstacle);
    // Painted whole before the file is written: a PDF that was there stays
    // whole until the new one is.
    return savePdfBytes(path, pdfBytes(report));
}

} // namespace zorvan::teacher
