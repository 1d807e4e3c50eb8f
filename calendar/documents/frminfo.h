// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result window: shows the results of the calculators and lookups (a bold heading followed by plain
// lines, written by the caller) and the information documents (RTF), and saves its text as plain text
// or RTF and prints it.
//
// A caller of a result: clear(), Nadpis(heading), addLine() for each line, Arial(), exec(); or
// showResultLines(result), exec(). A long result (more than kLongResult lines) is shown in a list that
// makes and lays out only the lines in sight, so that 720,000 lines open at once.
// A caller of a document: ShowDocument(slovak, czech) for one the program carries, showRtf(bytes) for
// RTF bytes from elsewhere (the rules library's documents: calendar/documents/countrydocuments.h). The window
// reads no file itself.
#include "calendar/documents/results.h"

#include <QByteArray>
#include <QDialog>
#include <QTextCharFormat>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QPrinter;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QLabel;
class QListView;
class ResultLinesModel;

class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    // The job title of every printout.
    static constexpr const char* kPrintTitle = "Zorvanik 1.1 - Info";

    // The captions in Slovak (true) or Czech; they are put in place each time the window is shown.
    void applyLanguage(bool slovak);
    bool slovakInterface() const { return m_slovak; }

    // --- results ---
    void clear();
    // Appends the text as a new line in Arial 13 points bold; later lines get Arial 11 points regular.
    void Nadpis(const QString& text);
    // Appends a line in the current default format (an empty text gives an empty line).
    void addLine(const QString& text);
    // The whole text in Arial, the caret at the start. The lines of Nadpis and addLine are in Arial
    // already; only other text is formatted again.
    void Arial();
    // clear(), then the result's heading, one empty line and its lines in one go, in Arial, the caret at
    // the start. A long result goes to the list instead of the text view.
    void showResultLines(const tools::Result& result);
    static constexpr qsizetype kLongResult = 5000;
    // Whether the window shows a long result in its list.
    bool showsLongResult() const;

    // --- documents ---
    // Gives the RTF bytes of a document carried by the program, by resource name ("VELKASK"); nothing
    // when the program has no document of that name.
    using DocumentSource = std::function<std::optional<QByteArray>(const QString& name)>;
    void setDocumentSource(DocumentSource source);
    // The resource ShowDocument shows: the Czech name when one is given and the interface is Czech,
    // otherwise the Slovak name.
    QString documentName(const QString& slovakName, const QString& czechName) const;
    // Loads the document into the view (throws IoError when there is no such document).
    void loadDocument(const QString& slovakName, const QString& czechName = {});
    // Loads the document and shows the window modally; a missing document stops with an error and the
    // window is not shown.
    void ShowDocument(const QString& slovakName, const QString& czechName = {});
    // Puts RTF bytes into the view with their own formats.
    void loadRtf(const QByteArray& bytes);
    // Loads the RTF bytes and shows the window modally.
    void showRtf(const QByteArray& bytes);

    // --- saving and printing ---
    // The text as the text filter saves it: one line of the view per line, each ended by CR LF, code
    // page 1250.
    QByteArray plainTextBytes() const;
    // Saves as RTF with the formats, or as plain text; the name is used as given. Throws IoError.
    void saveTo(const QString& path, bool asRtf) const;
    // Prints the text as one job titled kPrintTitle; a printout to a file is saved as an export
    // (records::exportThroughTemporary). Throws IoError.
    void printTo(QPrinter* printer) const;
    // The folder the save dialog starts in.
    void setSaveFolder(const QString& folder) { m_saveFolder = folder; }

    // F1 opens the program's help at its contents (the main window's help command); without a handler
    // F1 does nothing.
    void setHelpHandler(std::function<void()> handler) { m_help = std::move(handler); }

    bool resetFlag() const { return m_reset; }
    // The format of text added next.
    QTextCharFormat defaultFormat() const { return m_defaultFormat; }

    QTextEdit* memMain;
    // The heading and the list of a long result (hidden otherwise).
    QLabel* lblNadpis;
    QListView* lstMain;
    QPushButton* btnOK;
    QPushButton* btnSave;
    QPushButton* btnTlac;
    // The save dialog, made on first use: the window itself is made at start and most runs never save.
    QFileDialog* SaveDialog1();

public slots:
    void btnOKClick();
    void btnSaveClick();
    void btnTlacClick();
    // Closing in any other way (Escape, the window manager) also counts as OK.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void setDefaultFormat(const QTextCharFormat& format);
    // Back to the text view, the list emptied.
    void leaveLongResult();
    // The document of a long result, for saving and printing.
    std::unique_ptr<QTextDocument> longResultDocument() const;

    bool m_slovak = true;
    bool m_reset = true;
    QTextCharFormat m_defaultFormat;
    DocumentSource m_source;
    std::function<void()> m_help;
    QString m_saveFolder;
    QFileDialog* m_saveDialog = nullptr;
    // Whether the text view holds text other than that of Nadpis and addLine.
    bool m_foreignText = false;
    ResultLinesModel* m_lines = nullptr;
};

namespace tools
{

// Clears the result window, writes the result in Arial (a long one into the list) and shows the window
// modally.
void showResult(TfrmInfo& window, const Result& result);

} // namespace tools
