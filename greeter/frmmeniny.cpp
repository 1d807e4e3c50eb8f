// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "greeter/frmmeniny.h"

#include "calendar/settings/settings.h"
#include "desktop/greeterentry.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/placement.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

QFont tahoma(int pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

// Labels show names and the user's information texts: plain text, never markup.
QLabel* centredLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(217);
    return label;
}

} // namespace

GreeterPaths GreeterPaths::standard()
{
    return {folders::settingsFile(), informacie::FilePath()};
}

TfrmMeniny::TfrmMeniny(const Clock& clock, GreeterPaths paths, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_clock(clock),
      m_paths(std::move(paths)),
      m_store(m_paths.settingsFile)
{
    setObjectName(QStringLiteral("frmMeniny"));
    setWindowTitle(QStringLiteral("Zorvanik Pro 2.0 - Meniny:"));
    setFont(tahoma(12));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(4, 4, 4, 4);

    const auto nameGroup = [&](const char* name, QLabel*& today, const char* todayName, QLabel*& tomorrow,
                               const char* tomorrowName) {
        auto* group = new QGroupBox(this);
        group->setObjectName(QString::fromLatin1(name));
        auto* inner = new QVBoxLayout(group);
        inner->setSpacing(2);
        today = centredLabel(QString::fromLatin1(todayName), group);
        tomorrow = centredLabel(QString::fromLatin1(tomorrowName), group);
        tomorrow->setFont(tahoma(11));
        inner->addWidget(today);
        inner->addWidget(tomorrow);
        layout->addWidget(group);
        return group;
    };
    gbSK = nameGroup("gbSK", lblSK, "lblSK", lblSKZajtra, "lblSKZajtra");
    gbCZ = nameGroup("gbCZ", lblCZ, "lblCZ", lblCZZajtra, "lblCZZajtra");

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(4, 2, 4, 2);
    chkNezobrazovat = new QCheckBox(Panel1);
    chkNezobrazovat->setObjectName(QStringLiteral("chkNezobrazovat"));
    btnOK = new QPushButton(QStringLiteral("&OK"), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    panel->addWidget(chkNezobrazovat);
    panel->addStretch();
    panel->addWidget(btnOK);
    layout->addWidget(Panel1);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMeniny::btnOKClick);

    FormCreate();

    // Wide enough for the window manager to show the whole title beside its buttons (a bold title font
    // is about a quarter wider than the window's).
    const QMargins margins = layout->contentsMargins();
    gbSK->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 5 / 4 + 110 - margins.left() -
                          margins.right());
    adjustSize();
    placement::centreNow(this);
    // Where Qt draws the title bar itself (Wayland), its title font and buttons set the width.
    placement::keepTitleWhole(this, [this, margins](int width) {
        gbSK->setMinimumWidth(width - margins.left() - margins.right());
    });
}

void TfrmMeniny::FormCreate()
{
    m_settings = greeter::readGreeterSettings(m_store.load());
    const bool slovak = m_settings.language == Language::Slovak;
    if (m_store.loadFailure())
        m_loadErrors.append(m_store.loadFailure()->text(slovak));
    TInformacie informations;
    if (m_settings.showInformations) {
        try {
            informations.LoadFromFile(m_paths.infFile);
        } catch (const IoError& e) {
            // The whole records before the damage are in the list and shown with the names.
            m_loadErrors.append(e.text(slovak));
        }
    }
    const greeter::Greeting g = greeter::MakeGreeting(m_clock.today(), m_settings, informations);
    gbSK->setTitle(g.gbSK);
    gbCZ->setTitle(g.gbCZ);
    lblSK->setText(g.lblSK);
    lblSKZajtra->setText(g.lblSKZajtra);
    lblCZ->setText(g.lblCZ);
    lblCZZajtra->setText(g.lblCZZajtra);
    chkNezobrazovat->setText(g.chkNezobrazovat);
    if (!g.informations.isEmpty())
        addInformations(g.informations, g.informationsCaption);
}

void TfrmMeniny::addInformations(const QStringList& lines, const QString& caption)
{
    gbInformacie = new QGroupBox(caption, this);
    gbInformacie->setObjectName(QStringLiteral("gbInformacie"));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fontMetrics().horizontalAdvance(line) + 4);
    const greeter::InformationGroup geometry =
        greeter::InformationGroupGeometry(int(lines.size()), widest - 225);
    gbInformacie->setFixedSize(geometry.group.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QLabel* label = centredLabel(QStringLiteral("lblInformacia%1").arg(i + 1), gbInformacie);
        label->setMinimumWidth(0);
        label->setText(lines.at(i));
        // The design's 14 pixels, or what the font needs when it is taller.
        QRect place = geometry.lines.at(i);
        place.setHeight(std::max(place.height(), label->sizeHint().height()));
        place.moveTop(place.top() - (place.height() - 14) / 2);
        label->setGeometry(place);
        lblInformacie.append(label);
    }
    layout()->addWidget(gbInformacie);
}

void TfrmMeniny::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (const QString& message : std::exchange(m_loadErrors, {}))
        QTimer::singleShot(0, this, [this, message] { Application::showError(message, this); });
}

void TfrmMeniny::btnOKClick()
{
    accept();
}

void TfrmMeniny::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    QDialog::done(result);
}

void TfrmMeniny::FormClose()
{
    if (!chkNezobrazovat->isChecked())
        return;
    // Only the greeter's own entry, at its computed path, and only when it carries the suite's mark:
    // Meniny/Link is a text another program could have changed, and it never chooses what is deleted.
    try {
        deleteStartupEntry(greeterentry::Path());
    } catch (const IoError& e) {
        // The entry is still there, so the greeter still starts: Link stays as it is.
        QMessageBox::information(this, windowTitle(),
                                 greeter::RemovalErrorText(m_settings.language) + QStringLiteral("\n\n") +
                                     e.text(m_settings.language == Language::Slovak));
        return;
    }
    // The entry is gone (or was never there): the greeter is off, and the main program shows it so.
    try {
        if (!m_store.load().link.isEmpty())
            m_store.saveLink({});
    } catch (const IoError& e) {
        Application::showError(e.text(m_settings.language == Language::Slovak), this);
    }
}
