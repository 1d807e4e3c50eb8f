// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/dialogs/tooldialog.h"

#include "calendar/dialogs/colourbox.h"

#include "calendar/dialogs/dialogparts.h"
#include "calendar/documents/results.h"
#include "platform/filedialogs.h"
#include "platform/paths.h"
#include "platform/placement.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

int ToolDialog::captionWidth(const QWidget* window)
{
    QFont titleFont = window->font();
    titleFont.setBold(true);
    // The window manager's buttons and margins take about as much again as a short caption.
    return QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + 140;
}

void ToolDialog::fitToContents()
{
    if (layout())
        layout()->activate();
    const int title = captionWidth(this);
    const QSize hint = sizeHint();
    const int width = std::max({hint.width(), m_leastWidth, title});
    setFixedSize(width, layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                                  : hint.height());
}

void ToolDialog::showEvent(QShowEvent* event)
{
    fitToContents();
    QDialog::showEvent(event);
    placement::centreNow(this);
}

ResultDialog::ResultDialog(ResultSink sink, QWidget* parent) : ToolDialog(parent), m_sink(std::move(sink)) {}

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

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text, bool isDefault)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setDefault(isDefault);
    button->setAutoDefault(isDefault);
    return button;
}

PageColourBoxes makePageColourBoxes(QGroupBox* group)
{
    PageColourBoxes boxes;
    boxes.colbPozadie = new ColourBox(false, group);
    boxes.colbPozadie->setObjectName(QStringLiteral("colbPozadie"));
    boxes.colbPozadie->setSelected(colours::kSkyBlue);
    boxes.colbText = new ColourBox(false, group);
    boxes.colbText->setObjectName(QStringLiteral("colbText"));
    boxes.colbText->setSelected(0);
    boxes.lblPozadie = new QLabel(group);
    boxes.lblPozadie->setObjectName(QStringLiteral("lblPozadie"));
    boxes.lblPozadie->setBuddy(boxes.colbPozadie);
    boxes.lblText = new QLabel(QStringLiteral("Text:"), group);
    boxes.lblText->setObjectName(QStringLiteral("lblText"));
    boxes.lblText->setBuddy(boxes.colbText);
    auto* grid = new QGridLayout(group);
    grid->addWidget(boxes.lblPozadie, 0, 0);
    grid->addWidget(boxes.colbPozadie, 0, 1);
    grid->addWidget(boxes.lblText, 1, 0);
    grid->addWidget(boxes.colbText, 1, 1);
    return boxes;
}

ExportFileGroup makeExportFileGroup(QWidget* parent, int minimumWidth)
{
    ExportFileGroup group;
    group.gbSubor = named(new QGroupBox(parent), "gbSubor");
    group.ediSubor = named(new QLineEdit(group.gbSubor), "ediSubor");
    group.ediSubor->setReadOnly(true);
    group.ediSubor->setMinimumWidth(minimumWidth);
    group.btnNalistovat = makeButton(group.gbSubor, "btnNalistovat");
    auto* row = new QHBoxLayout(group.gbSubor);
    row->addWidget(group.ediSubor, 1);
    row->addWidget(group.btnNalistovat);
    return group;
}

QDateEdit* makeDatePicker(QWidget* parent, const char* objectName, const QString& format)
{
    return datePicker(parent, objectName, firstKnownDate(), lastKnownDate(), format);
}

FileChooser desktopFileChooser()
{
    return [](QWidget* parent, const FileRequest& request, int* filter) {
        QFileDialog dialog(parent, request.title);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(request.filters);
        if (filter && *filter >= 0 && *filter < request.filters.size())
            dialog.selectNameFilter(request.filters[*filter]);
        filedialogs::startIn(dialog, request.start);
        if (request.save)
            filedialogs::addFilterExtension(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        if (filter)
            *filter = int(request.filters.indexOf(dialog.selectedNameFilter()));
        return dialog.selectedFiles().first();
    };
}

FileOpener desktopFileOpener()
{
    return [](const QString& path) { QDesktopServices::openUrl(paths::fileUrl(path)); };
}

} // namespace tools
