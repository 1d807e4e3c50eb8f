// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The large view, built when it is first needed: at start when the program starts in it, otherwise at
// the first switch of views or notes command. Until then its menu commands are the main window's,
// enabled as they always were (the first frame shows the switch of views enabled), and a start in the
// main window builds neither the view nor its list, its editors and its menu bar.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Clock;
class NotesPrefetch;
class QAction;
class TfrmBig;
class TfrmMain;

class LargeView : public QObject
{
public:
    LargeView(TfrmMain& main, const Clock& clock, QString notesFile);
    ~LargeView() override;

    // The view, built now if it is not yet; a start in the large view reads its notes early.
    TfrmBig& view(std::unique_ptr<NotesPrefetch> notesRead = nullptr);
    // The view if it is built, otherwise null.
    TfrmBig* built() const { return m_view.get(); }
    // Runs once the view is built (at once when it is built already): what the program adds to it.
    void whenBuilt(std::function<void(TfrmBig&)> step);

private:
    // A command of the large view, used before the view is built.
    void command(QAction* action, void (TfrmBig::*handler)());

    TfrmMain& m_main;
    const Clock& m_clock;
    QString m_notesFile;
    std::unique_ptr<TfrmBig> m_view;
    std::function<void(TfrmBig&)> m_built;
    QList<QMetaObject::Connection> m_commands; // until the view is built
};
