// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/about/aboutboxes.h"

#include "desktop/fileversion.h"
#include "desktop/suiteaddresses.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace about;

namespace
{

// Stands in for the desktop's handler of mailto: and web addresses, and records what was opened.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    OpenedUrls()
    {
        for (const char* scheme : {"mailto", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedUrls() override
    {
        for (const char* scheme : {"mailto", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

void showActive(QWidget& box)
{
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
}

// The smallest rectangle around the pixels where the two images differ.
QRect changedPixels(const QImage& a, const QImage& b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

} // namespace

TEST(AboutContent, ClickableAreasOfTheBoxOnTheInternet)
{
    struct Row {
        const char* name;
        QPoint at;
        Area area;
    };
    const Row rows[] = {
        {"left edge, lower band: web page", {10, 130}, Area::WebPage},
        {"left edge, upper band: nothing", {10, 100}, Area::None},
        {"inside the mail area", {100, 100}, Area::Mail},
        {"mail area's top left corner", {35, 90}, Area::Mail},
        {"mail area's bottom right corner", {258, 115}, Area::Mail},
        {"one left of the mail area", {34, 90}, Area::None},
        {"one right of the mail area", {259, 115}, Area::None},
        {"between the two bands", {150, 117}, Area::None},
        {"web band's first row at x 0", {0, 120}, Area::WebPage},
        {"web band's last row at the right edge", {299, 143}, Area::WebPage},
        {"below the web band", {150, 144}, Area::None},
        {"the title", {150, 20}, Area::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AreaAt(row.at), row.area);
        if (row.area != Area::None)
            EXPECT_TRUE(AreaRect(row.area).contains(row.at));
    }
    EXPECT_EQ(AreaUrl(Area::Mail), QUrl(QStringLiteral("mailto:") + desktop::mailAddress()));
    EXPECT_EQ(AreaUrl(Area::WebPage), QUrl(desktop::webPage()));
    EXPECT_TRUE(AreaUrl(Area::None).isEmpty());
}

TEST(AboutContent, VersionTextAndItsPlace)
{
    TrsFileVersion v;
    v.VersionText = QStringLiteral("1.0.1");
    v.Release = 1;
    v.Build = 49;
    EXPECT_EQ(VersionCaption(v), QStringLiteral("1.0.1 build 49"));
    EXPECT_EQ(VersionCaption(TrsFileVersion{}), QStringLiteral(" build 0"));

    EXPECT_EQ(VersionTextPosition({300, 160}, {100, 24}), QPoint(100, 88));
    // Odd remainders are dropped: (300 - 101) / 2 = 99, (160 - 25) / 2 + 20 = 87.
    EXPECT_EQ(VersionTextPosition({300, 160}, {101, 25}), QPoint(99, 87));
    // A text wider than the picture: (300 - 311) / 2 truncates toward zero to -5.
    EXPECT_EQ(VersionTextPosition({300, 160}, {311, 10}), QPoint(-5, 95));
}

TEST(AboutBoxes, LayoutOfEachBox)
{
    TfrmProg prog;
    TfrmAutor autor;
    TfrmNaNete naNete;
    for (TAboutBox* box : std::initializer_list<TAboutBox*>{&prog, &autor, &naNete}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->size(), QSize(300, 197));
        EXPECT_EQ(box->Image1->geometry(), QRect(0, 0, 300, 160));
        EXPECT_EQ(box->Image1->image().size(), QSize(300, 160));
        EXPECT_EQ(box->BtnOK->geometry(), QRect(112, 168, 75, 25));
        EXPECT_EQ(box->BtnOK->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(box->BtnOK->isDefault());
        EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                           Qt::WindowCloseButtonHint));
        box->applyLanguage(Language::Czech, QStringLiteral("O programu"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("O programu"));
    }
}

TEST(AboutBoxes, PictureTextsAreGivenToScreenReaders)
{
    struct Row {
        Box box;
        Language language;
        const char16_t* name;
        const char16_t* inDescription;
    };
    const Row rows[] = {
        {Box::Program, Language::Slovak, u"Zorvanik Pro 2.0", u"Kalendár s menami, sviatkami a poznámkami"},
        {Box::Program, Language::Czech, u"Zorvanik Pro 2.0", u"Kalendář se jmény, svátky a poznámkami"},
        {Box::Author, Language::Slovak, u"O autorovi", u"pre slovenských a českých používateľov."},
        {Box::Author, Language::Slovak, u"O autorovi", u"GNU GPL verzie 3 alebo novšej"},
        {Box::Author, Language::Czech, u"O autorovi", u"GNU GPL verze 3 nebo novější"},
        {Box::Internet, Language::Slovak, u"Zorvanik na internete", u"Napíšte nám"},
        {Box::Internet, Language::Czech, u"Zorvanik na internetu", u"Napište nám"},
    };
    for (const Row& row : rows) {
        const PictureTexts t = Texts(row.box, row.language);
        SCOPED_TRACE(t.title.toStdString());
        EXPECT_EQ(t.title, QString::fromUtf16(row.name));
        EXPECT_TRUE(t.accessibleDescription.contains(QString::fromUtf16(row.inDescription)));
    }
    EXPECT_TRUE(Texts(Box::Internet, Language::Slovak).accessibleDescription.contains(desktop::mailAddress()));
    EXPECT_TRUE(Texts(Box::Internet, Language::Slovak).accessibleDescription.contains(desktop::webPage()));

    TfrmNaNete box;
    box.applyLanguage(Language::Czech, QStringLiteral("Na internetu"));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(box.Image1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("Zorvanik na internetu"));
    EXPECT_TRUE(picture->text(QAccessible::Description).contains(desktop::webPage()));
    QAccessibleInterface* mail = QAccessible::queryAccessibleInterface(box.areaMail);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->text(QAccessible::Name), desktop::mailAddress());
    EXPECT_TRUE(mail->actionInterface() != nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.areaWebPage)->text(QAccessible::Name), desktop::webPage());
}

TEST(AboutBoxes, MouseOpensTheAreaUnderThePointerWithAnyButton)
{
    OpenedUrls opened;
    TfrmNaNete box;
    showActive(box);
    QTest::mousePress(box.Image1, Qt::RightButton, {}, QPoint(10, 130));
    QTest::mousePress(box.Image1, Qt::LeftButton, {}, QPoint(10, 100));
    QTest::mousePress(box.Image1, Qt::MiddleButton, {}, QPoint(100, 100));
    // Over the areas the press reaches the picture too: the keyboard's focus stops let it through.
    QTest::mousePress(box.Image1, Qt::LeftButton, {}, QPoint(258, 115));
    EXPECT_EQ(opened.urls, (QList<QUrl>{desktop::webPageUrl(), desktop::mailUrl(), desktop::mailUrl()}));
}

TEST(AboutBoxes, PointerBecomesTheHandOverTheAreas)
{
    TfrmNaNete box;
    showActive(box);
    const auto cursorAt = [&](QPoint at) {
        QTest::mouseMove(box.Image1, at);
        box.Image1MouseMove(at);
        return box.Image1->cursor().shape();
    };
    EXPECT_EQ(cursorAt({100, 100}), Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt({10, 100}), Qt::ArrowCursor);
    EXPECT_EQ(cursorAt({290, 125}), Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt({150, 150}), Qt::ArrowCursor);
}

TEST(AboutBoxes, KeyboardReachesBothAreasAndTheButton)
{
    OpenedUrls opened;
    TfrmNaNete box;
    showActive(box);
    EXPECT_EQ(QApplication::focusWidget(), box.BtnOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box.areaMail);
    QTest::keyClick(box.areaMail, Qt::Key_Return);
    QTest::keyClick(box.areaMail, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box.areaWebPage);
    QTest::keyClick(box.areaWebPage, Qt::Key_Space);
    EXPECT_EQ(opened.urls, (QList<QUrl>{desktop::mailUrl(), desktop::webPageUrl()}));
    EXPECT_TRUE(box.isVisible()); // Enter on an area opens it and leaves the box open
    QTest::keyClick(box.areaWebPage, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box.BtnOK);
    QTest::keyClick(box.BtnOK, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBoxes, ProgramBoxDrawsItsOwnVersionTheSameAtEveryActivation)
{
    // This test program carries the main program's version record (see CMakeLists.txt).
    TfrmProg box;
    box.show();
    EXPECT_EQ(box.versionText(), QStringLiteral("2.0.6 build 55"));
    const QImage first = box.Image1->image();
    box.hide();
    box.show();
    EXPECT_EQ(box.Image1->image(), first);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(box.Image1)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("2.0.6 build 55")));

    // Only the version's own place changes: centred across, 20 pixels below the middle.
    const QRect changed = changedPixels(Picture(Box::Program, Language::Slovak), first);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_NEAR(changed.center().x(), 150, 3);
    EXPECT_GT(changed.top(), 80 - 12);
    EXPECT_LT(changed.bottom(), 80 + 20 + 16);

    TfrmProg unversioned(nullptr, QStringLiteral("/dev/null"));
    unversioned.show();
    EXPECT_EQ(unversioned.versionText(), QStringLiteral(" build 0"));
}

#include "aboutboxes_test.moc"
