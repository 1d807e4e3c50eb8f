#include "tooldialog.h"

#include "dialogparts.h"
#include "results.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QUrl>

namespace tools
{

ToolDialog::ToolDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
}

void ToolDialog::fitToContents()
{
    if (layout())
        layout()->activate();
    QFont titleFont = font();
    titleFont.setBold(true);
    // The window manager's buttons and margins take about as much again as a short caption.
    const int title = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 140;
    const QSize hint = sizeHint();
    const int width = std::max({hint.width(), m_leastWidth, title});
    setFixedSize(width, layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                                  : hint.height());
}

void ToolDialog::showEvent(QShowEvent* event)
{
    fitToContents();
    QDialog::showEvent(event);
    centreOnScreen(this);
}

TypedSpinBox::TypedSpinBox(QWidget* parent) : QSpinBox(parent)
{
    m_typed = cleanText();
    if (auto* field = findChild<QLineEdit*>()) {
        connect(field, &QLineEdit::textEdited, this, [this] {
            m_typed = cleanText();
            emit typedTextChanged(m_typed);
        });
    }
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (m_typed != cleanText()) {
            m_typed = cleanText();
            emit typedTextChanged(m_typed);
        }
    });
}

void TypedSpinBox::setTypedValue(int value)
{
    setValue(value);
    m_typed = cleanText();
}

QDateEdit* makeDatePicker(QWidget* parent, const char* objectName)
{
    return datePicker(parent, objectName, firstKnownDate(), lastKnownDate());
}

FileChooser desktopFileChooser()
{
    return [](QWidget* parent, const FileRequest& request, int* filter) {
        QFileDialog dialog(parent, request.title, request.start);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(request.filters);
        if (filter && *filter >= 0 && *filter < request.filters.size())
            dialog.selectNameFilter(request.filters[*filter]);
        if (!request.start.isEmpty())
            dialog.selectFile(request.start);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        if (filter)
            *filter = int(request.filters.indexOf(dialog.selectedNameFilter()));
        return dialog.selectedFiles().first();
    };
}

FileOpener desktopFileOpener()
{
    return [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

} // namespace tools
