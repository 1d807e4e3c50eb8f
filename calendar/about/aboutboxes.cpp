// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/about/aboutboxes.h"

#include "desktop/fileversion.h"
#include "platform/paths.h"
#include "platform/placement.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

namespace about
{

TAboutPicture::TAboutPicture(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(kPictureSize);
    setMouseTracking(true);
}

void TAboutPicture::setImage(const QImage& image)
{
    m_image = image;
    setPixmap(QPixmap::fromImage(image));
}

void TAboutPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

void TAboutPicture::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->position().toPoint(), event->button());
    QLabel::mousePressEvent(event);
}

TLinkArea::TLinkArea(const QRect& area, QWidget* parent) : QAbstractButton(parent)
{
    setGeometry(area);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLinkArea::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = Qt::white;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

void TLinkArea::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

TAboutBox::TAboutBox(Box box, QWidget* parent)
    : QDialog(parent, placement::kNoCaptionButtons), m_box(box)
{
    placement::centreOnScreen(this);
    setFixedSize(300, 197);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black); // also under a dark palette
    setPalette(white);
    setAutoFillBackground(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);

    Image1 = new TAboutPicture(this);
    Image1->move(0, 0);
    BtnOK = new QPushButton(QStringLiteral("&OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setGeometry(112, 168, 75, 25);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    applyLanguage(Language::Slovak, {});
}

void TAboutBox::applyLanguage(Language language, const QString& title)
{
    m_language = language;
    setWindowTitle(title);
    m_picture = Picture(m_box, language);
    const PictureTexts texts = Texts(m_box, language);
    Image1->setAccessibleName(texts.title);
    Image1->setAccessibleDescription(texts.accessibleDescription);
    Image1->setImage(m_picture);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
    BtnOK->setFocus();
}

void TAboutBox::FormActivate() {}

TfrmProg::TfrmProg(QWidget* parent, QString executable)
    : TAboutBox(Box::Program, parent), m_executable(std::move(executable))
{
    setObjectName(QStringLiteral("frmProg"));
}

void TfrmProg::FormActivate()
{
    TrsFileVersion version;
    version.Load(m_executable.isEmpty() ? paths::programFile() : m_executable);
    m_versionText = VersionCaption(version);

    // A fresh copy of the picture each time, so that every activation draws the same.
    QImage image = picture();
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(20); // 15 points on a 96-dpi screen
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x20));
    const QFontMetrics metrics(f);
    const QSize text(metrics.horizontalAdvance(m_versionText), metrics.height());
    const QPoint at = VersionTextPosition(image.size(), text);
    p.drawText(QRect(at, text), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_versionText);
    p.end();
    Image1->setImage(image);
    const PictureTexts texts = Texts(Box::Program, language());
    Image1->setAccessibleDescription(texts.title + QStringLiteral(". ") + texts.lines.at(0) +
                                     QStringLiteral(". ") + m_versionText + QStringLiteral(". ") +
                                     texts.lines.at(1));
}

TfrmAutor::TfrmAutor(QWidget* parent) : TAboutBox(Box::Author, parent)
{
    setObjectName(QStringLiteral("frmAutor"));
}

TfrmNaNete::TfrmNaNete(QWidget* parent) : TAboutBox(Box::Internet, parent)
{
    setObjectName(QStringLiteral("frmNaNete"));
    const auto area = [this](Area which, const char* name, const QString& address) {
        auto* a = new TLinkArea(AreaRect(which), Image1);
        a->setObjectName(QString::fromLatin1(name));
        a->setText(address);
        a->setAccessibleName(address);
        connect(a, &QAbstractButton::clicked, this, [which] { open(which); });
        return a;
    };
    areaMail = area(Area::Mail, "areaMail", AreaUrl(Area::Mail).path());
    areaWebPage = area(Area::WebPage, "areaWebPage", AreaUrl(Area::WebPage).toString());
    setTabOrder(areaMail, areaWebPage);
    setTabOrder(areaWebPage, BtnOK);
    connect(Image1, &TAboutPicture::mouseMoved, this, &TfrmNaNete::Image1MouseMove);
    connect(Image1, &TAboutPicture::mousePressed, this, [this](QPoint at) { Image1MouseDown(at); });
}

void TfrmNaNete::Image1MouseMove(QPoint position)
{
    if (AreaAt(position) == Area::None)
        Image1->unsetCursor();
    else
        Image1->setCursor(Qt::PointingHandCursor);
}

void TfrmNaNete::Image1MouseDown(QPoint position)
{
    open(AreaAt(position));
}

void TfrmNaNete::open(Area area)
{
    if (area != Area::None)
        QDesktopServices::openUrl(AreaUrl(area));
}

} // namespace about
