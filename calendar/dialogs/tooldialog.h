// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tool dialogs share: a modal dialog without caption buttons, centred on its parent's screen
// each time it is shown; a spin box that remembers the text as the user left it; and the desktop's file
// dialogs and "open" as replaceable functions, so that tests can stand in for the user and the browser.
#include "calendar/documents/results.h"
#include "namedays/calendarkinds.h"

#include <QDialog>
#include <QSpinBox>
#include <functional>

class ColourBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tools
{

class ToolDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ToolDialog(QWidget* parent);

    // Fixes the size to what the contents need now, and at least as wide as the least width and as the
    // title bar needs for the caption. Runs at each showing; call it again after a part was shown or
    // hidden while the dialog is open.
    void fitToContents();

    // The width a window needs for its whole caption in the window manager's title bar.
    static int captionWidth(const QWidget* window);

protected:
    void setLeastWidth(int width) { m_leastWidth = width; }
    void showEvent(QShowEvent* event) override;

private:
    int m_leastWidth = 0;
};

// A tool dialog that sends what it worked out to a result sink (the result window, or a test's).
class ResultDialog : public ToolDialog
{
    Q_OBJECT
public:
    ResultDialog(ResultSink sink, QWidget* parent);

protected:
    ResultSink m_sink;
};

// A spin box whose typedText() is what the field held when the user last typed into it or the value
// last changed: Qt puts the last valid value back when the field loses the focus, so that a cleared field
// would otherwise read as its old number.
class TypedSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit TypedSpinBox(QWidget* parent = nullptr);
    QString typedText() const { return m_typed; }
    // Sets the value and the text it shows.
    void setTypedValue(int value);

signals:
    // The user typed, or the value changed (the arrows, the keyboard, code).
    void typedTextChanged(const QString& text);

private:
    QString m_typed;
};

// A push button with its object name; only the default button presses itself on Enter.
QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text = {}, bool isDefault = false);

// The colours of an export page in their group: background (initially sky blue) and text (black), each
// a colour box of the 16 standard and 4 extended colours with its label (lblPozadie, lblText).
struct PageColourBoxes {
    QLabel* lblPozadie;
    ColourBox* colbPozadie;
    QLabel* lblText;
    ColourBox* colbText;
};
PageColourBoxes makePageColourBoxes(QGroupBox* group);

// An export's file group: the chosen file, shown read-only (at least minimumWidth wide), and the button
// that asks for it (gbSubor, ediSubor, btnNalistovat; the texts are the dialog's).
struct ExportFileGroup {
    QGroupBox* gbSubor;
    QLineEdit* ediSubor;
    QPushButton* btnNalistovat;
};
ExportFileGroup makeExportFileGroup(QWidget* parent, int minimumWidth);

// A date picker with the pop-up calendar, the suite's date format (or the one given) and the main
// calendar's whole range.
QDateEdit* makeDatePicker(QWidget* parent, const char* objectName, const QString& format = QStringLiteral("d.M.yyyy"));

// A file dialog: the chosen file, empty when the user cancelled; *filter is the index of the filter to
// start with and, afterwards, of the one the user chose.
struct FileRequest {
    QString title;
    QStringList filters; // "HTML (*.htm *.html)"
    QString start;       // file or folder to start in
    bool save = true;    // a save dialog; else an open dialog for an existing file
};
using FileChooser = std::function<QString(QWidget* parent, const FileRequest& request, int* filter)>;
FileChooser desktopFileChooser();

// Asks the desktop to open the file in the program the user chose for it (the result is not checked).
using FileOpener = std::function<void(const QString& path)>;
FileOpener desktopFileOpener();

} // namespace tools
