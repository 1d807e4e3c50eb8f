#pragma once
// The actions of the main window's menus and of the calendar's pop-up menu, created once. Every window
// that shows the main menu (the main window, later the large view) puts the same menus into its menu
// bar, so that check marks, enabled states and captions agree everywhere.
#include "calendarkinds.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

class TMainMenu : public QObject
{
    Q_OBJECT
public:
    explicit TMainMenu(QObject* parent = nullptr);
    ~TMainMenu() override;

    // The item of that object name (menus through their menu action); nullptr for an unknown name.
    QAction* action(const char* name) const;
    QMenu* menu(const char* name) const;

    // The four main menus in their order on screen.
    const QList<QMenu*>& mainMenus() const { return m_mainMenus; }
    QMenu* popupMenu() const { return m_popup; }

    // Puts the four main menus into a window's menu bar.
    void populate(QMenuBar* bar) const;

    // Sets the caption of every item of the language's table (the two items with one caption for both
    // languages keep theirs). Nothing else changes.
    void applyCaptions(Language language);

    // Every item with its object name, the separators left out.
    QList<QAction*> allActions() const;

private:
    QAction* add(QMenu* menu, const char* name, const QKeySequence& shortcut = {});
    QMenu* addMenu(QMenu* parentMenu, const char* name);

    QHash<QByteArray, QAction*> m_actions;
    QHash<QByteArray, QMenu*> m_menus;
    QList<QMenu*> m_mainMenus;
    QList<QMenu*> m_ownedMenus;
    QMenu* m_popup = nullptr;
    QActionGroup* m_nameCalendars = nullptr;
    QActionGroup* m_languages = nullptr;
};
