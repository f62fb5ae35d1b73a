// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's window as its suites open it: on copies of the fixture
// classes 3А and 3Б in a temporary folder, its message boxes recorded, its
// parts found by the names teacher/widgetnames.h gives them.

#include "support/journalfixtures.h"
#include "support/testplatform.h"
#include "teacher/answerlibrary.h"
#include "teacher/journallibrary.h"
#include "teacher/journalwindow.h"
#include "teacher/widgetnames.h"

#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zorvan::testing {

// Reading runs on other threads, and the file watcher waits for the system:
// what the window is waited for may take this long on a busy computer.
inline constexpr int windowPatience = 20000;

inline QStringList listTexts(const QListWidget *list)
{
    return columnTexts(list->model(), 0);
}

class JournalWindowFixture
{
protected:
    // Settings in a folder of the tests' own, not the user's.
    static void useTestSettings() { QStandardPaths::setTestModeEnabled(true); }

    // Fresh copies of the classes and a window shown, no folder open yet.
    void openWindow()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_a = m_folder->filePath(QStringLiteral("3А"));
        m_b = m_folder->filePath(QStringLiteral("3Б"));
        copyFixture("class-a", m_a);
        copyFixture("class-b", m_b);
        m_boxes.messages.clear();
        m_window = std::make_unique<teacher::JournalWindow>(m_boxes);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void closeWindow() { m_window.reset(); }

    // The window's parts, found by their names.
    template<typename Part>
    Part *part(const char *name) const
    {
        return part<Part>(QString::fromLatin1(name));
    }
    template<typename Part>
    Part *part(const QString &name) const
    {
        auto *found = m_window->findChild<Part *>(name);
        if (found == nullptr)
            qFatal("no %s in the window", qPrintable(name));
        return found;
    }
    teacher::JournalLibrary &library() const
    {
        return *part<teacher::JournalLibrary>(teacher::names::journalLibrary);
    }
    teacher::AnswerLibrary &answers() const
    {
        return *part<teacher::AnswerLibrary>(teacher::names::answerLibrary);
    }

    // Waits until the open folders' journals and answer logs are read.
    bool waitUntilRead() const
    {
        return QTest::qWaitFor([this] { return !library().isReading(); }, windowPatience)
            && QTest::qWaitFor([this] { return !answers().isReading() && answers().fluency() != nullptr; },
                               windowPatience);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_a; // 3А, a copy of class-a
    QString m_b; // 3Б, a copy of class-b
    RecordedBoxes m_boxes;
    std::unique_ptr<teacher::JournalWindow> m_window;
};

} // namespace zorvan::testing
