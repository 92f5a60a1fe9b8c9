// Pictures inside zip archives made by the test itself: plain, with a
// traditional or an AES password, and archives that must give nothing.

#include "tests/uilib/uilib_fixture.h"

#include "tests/support/test_pictures.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace {

// Writes a fresh archive into a temporary folder for each test and loads pictures from it by entry
// name and password. SetUp makes that folder the installation folder through the executable path,
// which is what lets a bare archive name resolve. The pictures are 3, 4 and 5 pixels wide, so the
// width of a loaded image tells which entry was decoded.
class ZipImagesTest : public UilibTest {
  protected:
    void SetUp() override {
        UilibTest::SetUp();
        ASSERT_TRUE(install.isValid());
        QTest_SetExecutablePath(install.filePath(QStringLiteral("quillo-designer")).toStdWString());
        ASSERT_TRUE(WriteZip(install.filePath(QStringLiteral("pics.zip")).toStdString(),
                             {{"plain.png", SolidPng(3, 2, 0x00FF00), ZIP_EM_NONE},
                              {"dir/trad.png", SolidPng(4, 2, 0x00FF00), ZIP_EM_TRAD_PKWARE},
                              {"aes.png", SolidPng(5, 2, 0x00FF00), ZIP_EM_AES_256},
                              {"text.png", "not a picture", ZIP_EM_NONE}}));
    }
    std::wstring Archive(const char* name) const {
        return install.filePath(QString::fromLatin1(name)).toStdWString();
    }
    // Removes the folder and its archives when the fixture is destroyed, so they outlast the test
    // body.
    QTemporaryDir install;
};

TEST_F(ZipImagesTest, ReadsPicturesWithAndWithoutPassword) {
    // The names also show how entries are matched: PLAIN.PNG finds plain.png, and a backslash in
    // the name finds the entry stored with a forward slash.
    const struct {
        std::wstring archive, name, password;
        int width;
    } cases[] = {
        {Archive("pics.zip"), L"plain.png", L"", 3},
        {L"pics.zip", L"plain.png", L"", 3},  // relative to the installation folder
        {Archive("pics.zip"), L"PLAIN.PNG", L"", 3},
        {Archive("pics.zip"), L"dir\\trad.png", L"s3cret", 4},
        {Archive("pics.zip"), L"aes.png", L"s3cret", 5},
    };
    for (const auto& c : cases) {
        HIMAGE image = QImage_LoadZip(c.archive, c.name, c.password);
        ASSERT_NE(image, nullptr) << QString::fromStdWString(c.name).toStdString();
        EXPECT_EQ(QImage_GetWidth(image), c.width);
    }
}

TEST_F(ZipImagesTest, WrongPasswordOrDamagedArchiveGivesNoImage) {
    QFile whole(install.filePath(QStringLiteral("pics.zip")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(install.filePath(QStringLiteral("cut.zip")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // A zip archive keeps its directory of entries at the end, so the first half alone has lost
    // it.
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    QFile junk(install.filePath(QStringLiteral("junk.zip")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Begins with the signature of a zip entry header, so looking at the first bytes alone would
    // take it for an archive.
    junk.write("PK\x03\x04 this is no archive");
    junk.close();

    // Both kinds of encryption are tried with a wrong and with an empty password; text.png can be
    // read from the archive but does not decode as a picture.
    const struct {
        std::wstring archive, name, password;
    } cases[] = {
        {Archive("pics.zip"), L"aes.png", L"wrong"},
        {Archive("pics.zip"), L"aes.png", L""},
        {Archive("pics.zip"), L"dir/trad.png", L"wrong"},
        {Archive("pics.zip"), L"dir/trad.png", L""},
        {Archive("pics.zip"), L"missing.png", L""},
        {Archive("pics.zip"), L"text.png", L""},
        {Archive("pics.zip"), L"", L""},
        {Archive("cut.zip"), L"plain.png", L""},
        {Archive("junk.zip"), L"plain.png", L""},
        {Archive("none.zip"), L"plain.png", L""},
        {L"", L"plain.png", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QImage_LoadZip(c.archive, c.name, c.password), nullptr)
            << QString::fromStdWString(c.archive + L" " + c.name + L" " + c.password).toStdString();
    }
    // A failed password does not spoil the right one afterwards.
    EXPECT_NE(QImage_LoadZip(Archive("pics.zip"), L"aes.png", L"s3cret"), nullptr);
}

}  // namespace
