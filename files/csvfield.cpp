// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/csvfield.h"

#include <QChar>

#include <algorithm>

namespace zorvan::files {

namespace {

// Blanks of any kind and characters that take no room: what a spreadsheet
// may skip before it looks for a formula sign.
bool isInvisible(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format;
}

bool isPlainFormulaSign(char32_t c)
{
    return c == U'=' || c == U'+' || c == U'-' || c == U'@';
}

bool isFormulaSign(char32_t c)
{
    if (c < 0x80)
        return isPlainFormulaSign(c);
    // Full-width, small and other compatibility forms of the four signs.
    const QString compatible = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
    return compatible.size() == 1 && isPlainFormulaSign(compatible.front().unicode());
}

// Whether a spreadsheet could take `text` for a formula, apostrophes in
// front of it looked past.
bool looksLikeFormula(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at) == u'\'')
        ++at;
    while (at < text.size()) {
        char32_t c = text.at(at).unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            width = 2;
        }
        if (!isInvisible(c))
            return isFormulaSign(c);
        at += width;
    }
    return false;
}

bool breaksALine(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool needsQuotes(QStringView field)
{
    return std::any_of(field.begin(), field.end(),
                       [](QChar c) { return c == u';' || c == u'"' || breaksALine(c); });
}

} // namespace

QString csvTextField(const QString &text)
{
    QString field = text;
    if (looksLikeFormula(field))
        field.prepend(u'\'');
    if (needsQuotes(field)) {
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        field = u'"' + field + u'"';
    }
    return field;
}

bool startsWithFormulaGuard(QStringView contents)
{
    return contents.startsWith(u'\'') && looksLikeFormula(contents.sliced(1));
}

} // namespace zorvan::files
