// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actions of the main window's menus and of the calendar's pop-up menu, created once. Every window
// that shows the main menu (the main window, the large view) puts the same menus into its menu bar
// (populate), so that check marks, enabled states and captions agree everywhere.
//
// A window names an item through MenuItem (menuitems.h), which the compiler checks:
//     connect(menu->action(MenuItem::mnuRozsireneFazy), &QAction::triggered, this, &TfrmX::handler);
// action() never gives nullptr for an item of the list. A new item is added in menuitems.h and created
// in the constructor (see there).
#include "calendar/dialogs/menuitems.h"
#include "namedays/calendarkinds.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <array>
#include <span>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

// The items that show one of the program's documents, with the Slovak and the Czech resource name;
// the sign lists exist in one version, their Czech name is empty.
struct MenuDocument {
    MenuItem item;
    const char* slovak; // "VELKASK"
    const char* czech;  // "VELKACZ" or ""
};
std::span<const MenuDocument> menuDocuments();

class TMainMenu : public QObject
{
    Q_OBJECT
public:
    explicit TMainMenu(QObject* parent = nullptr);
    ~TMainMenu() override;

    // The item's action (a submenu through its menu action); never nullptr.
    QAction* action(MenuItem item) const;
    // The submenu of a menu item (mnuSubor, mnuIneVypisZnamenia, ...); nullptr for a plain item.
    QMenu* menu(MenuItem item) const;

    // The four main menus in their order on screen.
    const QList<QMenu*>& mainMenus() const { return m_mainMenus; }
    QMenu* popupMenu() const { return m_popup; }

    // Puts the four main menus into a window's menu bar.
    void populate(QMenuBar* bar) const;

    // Sets the caption of every item of the language's table (the two items with one caption for both
    // languages keep theirs). Nothing else changes.
    void applyCaptions(Language language);

    // Every item, the separators left out.
    QList<QAction*> allActions() const;

private:
    QAction* add(QMenu* menu, MenuItem item, const QKeySequence& shortcut = {});
    QMenu* addMenu(QMenu* parentMenu, MenuItem item);
    static constexpr std::size_t index(MenuItem item) { return static_cast<std::size_t>(item); }

    std::array<QAction*, menuitems::kCount> m_actions{};
    std::array<QMenu*, menuitems::kCount> m_menus{};
    QList<QMenu*> m_mainMenus;
    QList<QMenu*> m_ownedMenus;
    QMenu* m_popup = nullptr;
    QActionGroup* m_nameCalendars = nullptr;
    QActionGroup* m_languages = nullptr;
};
