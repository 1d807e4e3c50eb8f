#include "rtftext.h"

#include "rtf.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace
{

// The RTF reader needs fonts, so a QGuiApplication; the tests of this binary share one.
void ensureGuiApp()
{
    static int argc = 1;
    static char name[] = "test_rules";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

} // namespace

QList<RtfParagraph> rtfParagraphs(const QByteArray& rtf)
{
    ensureGuiApp();
    QTextDocument document;
    QString error;
    if (!rtf::read(rtf, &document, &error))
        ADD_FAILURE() << "not well-formed RTF: " << error.toStdString();
    QList<RtfParagraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RtfParagraph paragraph;
        paragraph.text = block.text();
        if (block.begin() != block.end()) {
            const QTextCharFormat first = block.begin().fragment().charFormat();
            paragraph.halfPoints = qRound(first.fontPointSize() * 2);
            paragraph.bold = first.fontWeight() >= QFont::Bold;
        }
        paragraphs.append(paragraph);
    }
    return paragraphs;
}
