// Image paths: relative to the installation folder, "\" a separator, case
// ignored when a name is not found exactly; format taken from the content.

#include "tests/uilib/uilib_fixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Checks how image paths are looked up and loaded, against a temporary installation folder made
// anew for each test. The fixture saves one red 3x2 picture there under three names and points the
// executable path into that folder, which is where relative names are then searched. The tests
// load by path and judge the result by its handle, its size or a null return.
class ImagesTest : public UilibTest {
  protected:
    void SetUp() override {
        UilibTest::SetUp();
        ASSERT_TRUE(install.isValid());
        QDir(install.path()).mkpath(QStringLiteral("image_ui"));
        QImage red(3, 2, QImage::Format_RGB32);
        red.fill(Qt::red);
        // PNG data under other names, as the designer's own icons are stored.
        for (const char* name : {"image_ui/x.png", "image_ui/left.jpg", "image_ui/ele_icon.ico"}) {
            ASSERT_TRUE(red.save(install.filePath(QString::fromLatin1(name)), "PNG"));
        }
        // No file of this name is created here; the tests need only its folder, from which names
        // such as image_ui/x.png are resolved.
        QTest_SetExecutablePath(install.filePath(QStringLiteral("quillo-designer")).toStdWString());
    }
    QTemporaryDir install;
};

TEST_F(ImagesTest, SpellingsOfTheFolderReachOneFile) {
    HIMAGE plain = QImage_LoadFile(L"image_ui/x.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(QImage_GetWidth(plain), 3);
    EXPECT_EQ(QImage_GetHeight(plain), 2);
    EXPECT_EQ(QL_GetObjectType(plain), QOBJ_IMAGE);
    // The spellings vary the case, the separator, then both together. Comparing handles also shows
    // that loading a file again gives back the same image.
    for (const wchar_t* path : {L"Image_ui/x.png", L"image_ui\\x.png", L"IMAGE_UI\\X.PNG"}) {
        EXPECT_EQ(QImage_LoadFile(path), plain) << QString::fromWCharArray(path).toStdString();
    }
}

TEST_F(ImagesTest, ContentDecidesFormat) {
    EXPECT_NE(QImage_LoadFile(L"image_ui/left.jpg"), nullptr);
    EXPECT_NE(QImage_LoadFile(L"image_ui/ele_icon.ico"), nullptr);
}

TEST_F(ImagesTest, WorkingDirectoryIsNeverUsed) {
    QTemporaryDir elsewhere;
    QDir(elsewhere.path()).mkpath(QStringLiteral("image_ui"));
    QImage blue(1, 1, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    blue.save(elsewhere.filePath(QStringLiteral("image_ui/only_here.png")), "PNG");
    const QString saved = QDir::currentPath();
    // The file exists only below this directory, so a non-null result would mean the current
    // directory had been searched.
    QDir::setCurrent(elsewhere.path());
    EXPECT_EQ(QImage_LoadFile(L"image_ui/only_here.png"), nullptr);
    QDir::setCurrent(saved);
}

TEST_F(ImagesTest, MissingOrUnreadableFileGivesNoImage) {
    QFile bad(install.filePath(QStringLiteral("image_ui/bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not an image");
    bad.close();
    EXPECT_EQ(QImage_LoadFile(L"image_ui/bad.png"), nullptr);
    EXPECT_EQ(QImage_LoadFile(L"image_ui/none.png"), nullptr);
    EXPECT_EQ(QImage_LoadFile(L""), nullptr);
}

TEST_F(ImagesTest, ImageListCountsItsImages) {
    HIMAGELIST list = QImageList_Create(16, 16);
    EXPECT_EQ(QImageList_AddImage(list, QImage_LoadFile(L"image_ui/x.png")), 0);
    // A null image is refused with -1 and takes no place in the list, so the count stays at 1.
    EXPECT_EQ(QImageList_AddImage(list, nullptr), -1);
    EXPECT_EQ(QImageList_GetCount(list), 1);
}

}  // namespace
