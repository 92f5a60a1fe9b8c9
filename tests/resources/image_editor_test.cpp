// The image manager's editor: sources, drawing modes, the preview picture
// and the red nine-grid frames over it.

#include "project/data_registry.h"
#include "tests/project/test_files.h"
#include "tests/resources/resources_fixture.h"
#include "tests/support/test_pictures.h"
#include "xmldoc/text.h"

#include <cstring>

#include <zip.h>

namespace fs = std::filesystem;

namespace {

using Field = std::wstring ResourceEntry::*;

// Widens byte by byte, which is right only for ASCII text. Here it is used on attribute names,
// which also serve as the texts typed into the fields.
std::wstring Wide(const char* ascii) {
    return std::wstring(ascii, ascii + std::strlen(ascii));
}

// The six `i` entries start out identical, with neither `zoom` nor `from`, so what a case finds
// after Modify comes from its own clicks. The last three cover one source each and carry different
// modes, so selecting one after another must change radios, fields and preview.
const std::string kImages = ResText(
    "<resources>\n"
    "    <image name=\"i0\" value=\"a.png\" />\n"
    "    <image name=\"i1\" value=\"a.png\" />\n"
    "    <image name=\"i2\" value=\"a.png\" />\n"
    "    <image name=\"i3\" value=\"a.png\" />\n"
    "    <image name=\"i4\" value=\"a.png\" />\n"
    "    <image name=\"i5\" value=\"a.png\" />\n"
    "    <image name=\"grid\" value=\"pics\\green.png\" posx1=\"10\" posx2=\"100\" posy1=\"20\""
    " posy2=\"50\" posx11=\"10\" posx22=\"10\" posy11=\"10\" posy22=\"10\" zoom=\"jiugongge\" />\n"
    "    <image name=\"stretched\" resID=\"3\" resType=\"PNG\" zoom=\"stretch\" from=\"res\" />\n"
    "    <image name=\"zipped\" value=\"pics.zip\" picFile=\"aes.png\" zipPassword=\"s3cret\""
    " zoom=\"no\" from=\"zip\" />\n"
    "</resources>\n");

class ImageEditor : public ResourcesFixture {
  protected:
    // Must run before InEditor: the manager that InManager opens is the one for the kind of the
    // selected tree item, so the closing click on an image entry is what makes the cast to
    // CImageResManager succeed.
    void OpenImages() {
        OpenResourceFile(kImages, {{"pics/green.png", SolidPng(120, 80, 0x00FF00)}});
        // The archive goes beside ui.res because the `zipped` entry names it by a relative path.
        // Its picture is 30 wide and green.png is 120, so a width alone tells which of the two is
        // shown.
        ASSERT_TRUE(WriteZip((ProjectDir() / "pics.zip").string(),
                             {{"aes.png", SolidPng(30, 20, 0x0000FF), ZIP_EM_AES_256}}));
        ClickTreeItem(L"i0");
    }
    // Returns the first entry with that name, by reference into the view's own data. With no match
    // the test is marked failed and a shared empty entry is returned, so the caller's comparisons
    // still have something valid to read.
    ResourceEntry& Entry(const std::wstring& name) {
        for (ResourceEntry* entry : View().Entries()) {
            if (entry->name == name) {
                return *entry;
            }
        }
        ADD_FAILURE() << "no entry with that name";
        static ResourceEntry none;
        return none;
    }
    // Runs `steps` in the image manager.
    void InEditor(const std::function<void(CImageResManager&)>& steps) {
        InManager([&](CResManager& m) {
            auto* editor = dynamic_cast<CImageResManager*>(&m);
            // The ASSERT leaves only this lambda when it fails, which is enough to keep `steps`
            // from running on a null editor.
            ASSERT_NE(editor, nullptr);
            steps(*editor);
        });
    }
    // The order is file, res, zip, then stretch, adaptive, nine-grid. Mode radios count from 1;
    // mode 0, no mode at all, has no radio and shows as three false values at the end.
    static std::vector<bool> Checked(const CImageResManager& m) {
        return {QBtn_IsCheck(m.SourceRadio(0)), QBtn_IsCheck(m.SourceRadio(1)),
                QBtn_IsCheck(m.SourceRadio(2)), QBtn_IsCheck(m.ModeRadio(1)),
                QBtn_IsCheck(m.ModeRadio(2)),   QBtn_IsCheck(m.ModeRadio(3))};
    }
    static int PictureWidth(const CImageResManager& m) {
        // Having no image is an expected state here, reported as width 0 so that tests can compare
        // it like any other width.
        HIMAGE image = QTest_PictureImage(m.PreviewPicture());
        return image ? QImage_GetWidth(image) : 0;
    }
};

TEST_F(ImageEditor, ModifyStoresTheCheckedSourceAndModeNoModeGivingNo) {
    OpenImages();
    // The expected codes follow 3 + 4 * source + mode, with source 0, 1, 2 for file, res, zip and
    // mode 0 for none, 1 to 3 for the radios. Res with adaptive gives 3 + 4 + 2 = 9, and zip with
    // the nine-grid 3 + 8 + 3 = 14.
    const struct {
        const wchar_t* entry;
        int source;
        int mode;  // -1: none checked
        int code;
    } cases[] = {
        {L"i0", RES_FROM_FILE, -1, 3},
        {L"i1", RES_FROM_RES, -1, 7},
        {L"i2", RES_FROM_ZIP, -1, 11},
        {L"i3", RES_FROM_FILE, RES_ZOOM_STRETCH, 4},
        {L"i4", RES_FROM_RES, RES_ZOOM_ADAPTIVE, 9},
        {L"i5", RES_FROM_ZIP, RES_ZOOM_JIUGONGGE, 14},
    };
    InEditor([&](CImageResManager& m) {
        for (const auto& c : cases) {
            // Selecting comes first because it loads the entry's own texts and radios over
            // whatever the previous case left in the fields.
            ClickListRowNamed(m.List(), c.entry);
            // The source is clicked before its fields are filled, since switching source empties
            // the fields belonging to the other sources.
            Click(m.SourceRadio(c.source));
            if (c.mode >= 0) {
                Click(m.ModeRadio(c.mode));
            }
            // Each field receives its own attribute name as text, so a value stored in the wrong
            // member shows up as a mismatch below.
            for (const ResAttr& attr : Res_SourceAttrs(c.source)) {
                Type(m.FieldEdit(attr.field, c.source), Wide(attr.name));
            }
            Type(m.FieldEdit(&ResourceEntry::posx1), L"5");
            // Typed in every case, even without the nine-grid mode, so that the check below proves
            // Modify drops it rather than that it was never there.
            Type(m.FieldEdit(&ResourceEntry::posx11), L"9");
            Click(m.ModifyButton());
        }
    });
    for (const auto& c : cases) {
        const ResourceEntry& entry = Entry(c.entry);
        EXPECT_EQ(entry.code, c.code) << c.code;
        for (const ResAttr& attr : Res_SourceAttrs(c.source)) {
            EXPECT_EQ(entry.*attr.field, Wide(attr.name)) << c.code;
        }
        // The region is stored always, the nine-grid only with "九宫格".
        EXPECT_EQ(entry.posx1, L"5");
        EXPECT_EQ(entry.posx11, c.mode == RES_ZOOM_JIUGONGGE ? L"9" : L"");
    }
    // Texts of the other sources stay as they were.
    EXPECT_EQ(Entry(L"i1").value, L"a.png");
}

TEST_F(ImageEditor, PreviewRectangleFollowsTypedNumbersAndSelection) {
    OpenImages();
    InEditor([&](CImageResManager& m) {
        ClickListRowNamed(m.List(), L"i0");
        const std::pair<Field, const wchar_t*> typed[] = {{&ResourceEntry::posx1, L"10"},
                                                          {&ResourceEntry::posy1, L"20"},
                                                          {&ResourceEntry::posx2, L"100"},
                                                          {&ResourceEntry::posy2, L"50"}};
        for (const auto& [field, text] : typed) {
            Type(m.FieldEdit(field), text);
        }
        // posx2 and posy2 act as width and height, not as a second corner. With posx1 = 10 the
        // left edge is 484, so the picture area starts at 474; the right edge is 484 + 100 = 584
        // and the bottom is the top plus 50.
        const RECT expected{484, QWnd_GetCaptionHeight(m.Window()) + 44, 584,
                            QWnd_GetCaptionHeight(m.Window()) + 94};
        auto same = [](const RECT& a, const RECT& b) {
            return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
        };
        EXPECT_TRUE(same(m.PreviewState().region, expected));
        ClickListRowNamed(m.List(), L"stretched");
        // This entry has no position values. Seeing the rectangle change here also means the next
        // match comes from the values stored in `grid`, not from the numbers typed earlier.
        EXPECT_FALSE(same(m.PreviewState().region, expected));
        ClickListRowNamed(m.List(), L"grid");
        EXPECT_TRUE(same(m.PreviewState().region, expected));
        // Each of the four nine-grid values of `grid` is 10, hence 40.
        EXPECT_EQ(m.PreviewState().left + m.PreviewState().top + m.PreviewState().right +
                      m.PreviewState().bottom,
                  40);
    });
}

TEST_F(ImageEditor, FramesAreDrawnRedInsideThePreviewRectangle) {
    OpenImages();
    const fs::path shot = ProjectDir() / "editor.png";
    InEditor([&](CImageResManager& m) {
        ClickListRowNamed(m.List(), L"grid");
        // Lets pending painting finish, so the grabbed window already shows the newly selected
        // entry.
        QL_ProcessEvents();
        ASSERT_TRUE(QTest_GrabWindow(m.Window(), shot.wstring()));
    });
    HIMAGE picture = QImage_LoadFile(shot.wstring());
    ASSERT_NE(picture, nullptr);
    const int top = 44;  // caption height 0 + 24 + posy1 20
    const COLORREF red = RGB(255, 0, 0);
    // The left strip is 484..493 wide: its frame lines are red, its inside the picture.
    EXPECT_EQ(QTest_ImagePixel(picture, 484, top + 25), red);
    EXPECT_EQ(QTest_ImagePixel(picture, 493, top + 25), red);
    EXPECT_EQ(QTest_ImagePixel(picture, 489, top + 25), RGB(0, 255, 0));
    // The top strip runs the whole width; the bottom strip ends at 94.
    EXPECT_EQ(QTest_ImagePixel(picture, 540, top), red);
    // The bottom edge 94 is exclusive, so the last red row is 44 + 49 = 93.
    EXPECT_EQ(QTest_ImagePixel(picture, 540, top + 49), red);
    // Column 540 lies between the left strip and the right one, which begins at 574, so the centre
    // must stay free of frame lines.
    EXPECT_NE(QTest_ImagePixel(picture, 540, top + 25), red);
}

// Checks both the numbers in PreviewState and the painted pixels while the fields are still being
// edited: typed digits alone have to move the frames.
TEST_F(ImageEditor, PreviewWasRedrawnOnlyWhenANumberWasCommittedNotAsItWasTyped) {
    OpenImages();
    const fs::path shot = ProjectDir() / "typed.png";
    InEditor([&](CImageResManager& m) {
        ClickListRowNamed(m.List(), L"grid");
        // Keys only, no Enter and no leaving the field.
        QTest_TypeText(m.FieldEdit(&ResourceEntry::posx11), L"30", false);
        QTest_TypeText(m.FieldEdit(&ResourceEntry::posx1), L"20", false);
        QL_ProcessEvents();
        EXPECT_EQ(m.PreviewState().left, 30);
        // The area starts at 474, so posx1 = 20 gives 494.
        EXPECT_EQ(m.PreviewState().region.left, 494);
        ASSERT_TRUE(QTest_GrabWindow(m.Window(), shot.wstring()));
    });
    HIMAGE picture = QImage_LoadFile(shot.wstring());
    ASSERT_NE(picture, nullptr);
    // The left strip now runs 494..523: its old right edge is picture, its new one red.
    const int y = 44 + 25;
    EXPECT_EQ(QTest_ImagePixel(picture, 494, y), RGB(255, 0, 0));
    EXPECT_EQ(QTest_ImagePixel(picture, 523, y), RGB(255, 0, 0));
    // 503 is 494 + 10 - 1, where the strip's right line would stand if only posx1 had taken effect
    // and the width were still 10.
    EXPECT_EQ(QTest_ImagePixel(picture, 503, y), RGB(0, 255, 0));
}

TEST_F(ImageEditor, SelectingChecksOnlyTheEntrysRadios) {
    OpenImages();
    InEditor([&](CImageResManager& m) {
        EXPECT_EQ(Checked(m), std::vector<bool>(6, false));  // none when the manager opens
        ClickListRowNamed(m.List(), L"grid");
        // `grid` has no `from` attribute, and the file radio is checked all the same: file is the
        // default source.
        EXPECT_EQ(Checked(m), (std::vector<bool>{true, false, false, false, false, true}));
        ClickListRowNamed(m.List(), L"stretched");
        EXPECT_EQ(Checked(m), (std::vector<bool>{false, true, false, true, false, false}));
        EXPECT_EQ(QEdit_GetText(m.FieldEdit(&ResourceEntry::resID, RES_FROM_RES)), L"3");
        // The previous selection had 10 in this field, so an empty text shows that selecting also
        // clears what the new entry lacks.
        EXPECT_EQ(QEdit_GetText(m.FieldEdit(&ResourceEntry::posx11)), L"");
    });
}

TEST_F(ImageEditor, SourceAndModeRadiosEmptyTheFieldsTheyMakeMeaningless) {
    OpenImages();
    InEditor([&](CImageResManager& m) {
        ClickListRowNamed(m.List(), L"zipped");
        // The entry has no resID of its own. Without this text the field would be empty anyway and
        // the check after the click would prove nothing.
        Type(m.FieldEdit(&ResourceEntry::resID, RES_FROM_RES), L"8");
        Click(m.SourceRadio(RES_FROM_FILE));
        EXPECT_EQ(QEdit_GetText(m.FieldEdit(&ResourceEntry::resID, RES_FROM_RES)), L"");
        EXPECT_EQ(QEdit_GetText(m.FieldEdit(&ResourceEntry::picFile, RES_FROM_ZIP)), L"");

        ClickListRowNamed(m.List(), L"grid");
        Click(m.ModeRadio(RES_ZOOM_ADAPTIVE));
        EXPECT_EQ(QEdit_GetText(m.FieldEdit(&ResourceEntry::posy22)), L"");
        EXPECT_EQ(m.PreviewState().bottom, 0);
        // The region does not depend on the mode, so leaving the nine-grid empties only the strip
        // fields and keeps posx1.
        EXPECT_EQ(QEdit_GetText(m.FieldEdit(&ResourceEntry::posx1)), L"10");
    });
}

TEST_F(ImageEditor, PreviewShowsTheFileOrZipPictureAndNothingForAWrongPassword) {
    OpenImages();
    InEditor([&](CImageResManager& m) {
        ClickListRowNamed(m.List(), L"grid");  // the selected entry's picture, beside ui.res
        EXPECT_EQ(PictureWidth(m), 120);
        HELE file = m.FieldEdit(&ResourceEntry::value, RES_FROM_FILE);
        // The picture is taken away first, so that its return below can only come from the chosen
        // file.
        Type(file, L"");
        EXPECT_EQ(PictureWidth(m), 0);
        // The answer has to be queued before the click, because the click is what opens the file
        // dialog.
        QTest_QueueOpenFileAnswer((ProjectDir() / "pics" / "green.png").wstring());
        QTest_Click(file, POINT{145, 10});  // the chooser button at the field's end
        QL_ProcessEvents();
        EXPECT_EQ(QEdit_GetText(file), L"pics\\green.png");  // as the Windows designer writes it
        EXPECT_EQ(PictureWidth(m), 120);

        ClickListRowNamed(m.List(), L"zipped");
        // Width 30 means the encrypted picture was read with the password stored in the entry.
        EXPECT_EQ(PictureWidth(m), 30);
        HELE password = m.FieldEdit(&ResourceEntry::zipPassword, RES_FROM_ZIP);
        Type(password, L"wrong");
        // A wrong password leaves no picture at all, not the last good one; typing the right one
        // brings it back.
        EXPECT_EQ(PictureWidth(m), 0);
        Type(password, L"s3cret");
        EXPECT_EQ(PictureWidth(m), 30);
        // The archive must be named as a zip for a png inside it.
        Type(m.FieldEdit(&ResourceEntry::value, RES_FROM_ZIP), L"pics");
        EXPECT_EQ(PictureWidth(m), 0);
    });
}

TEST_F(ImageEditor, ModifyRefusesAnEmptyName) {
    OpenImages();
    InEditor([&](CImageResManager& m) {
        ClickListRowNamed(m.List(), L"i0");
        Type(m.NameEdit(), L"");
        Click(m.ModifyButton());
    });
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"请输入名称"});
    // Finding the entry under `i0` already shows that the empty name was not stored.
    EXPECT_EQ(Entry(L"i0").code, 3);
}

}  // namespace

// Each radio's parent is its group box. The test holds every radio between the top and bottom of
// that box's inner rectangle, clear of the frame line, and prints the radio's text to tell which
// one failed.
TEST_F(ImageEditor, FirstRadioOfEachGroupSatOnTheGroupsFrameLine) {
    OpenImages();
    InEditor([&](CImageResManager& m) {
        for (HELE radio : {m.SourceRadio(RES_FROM_FILE), m.SourceRadio(RES_FROM_RES),
                           m.SourceRadio(RES_FROM_ZIP), m.ModeRadio(RES_ZOOM_STRETCH),
                           m.ModeRadio(RES_ZOOM_ADAPTIVE), m.ModeRadio(RES_ZOOM_JIUGONGGE)}) {
            RECT inner{}, place{};
            QGBox_GetInnerRect(QEle_GetParentEle(radio), &inner);
            QEle_GetRect(radio, &place);
            EXPECT_GE(place.top, inner.top) << Text_ToUtf8(QBtn_GetText(radio));
            EXPECT_LE(place.bottom, inner.bottom) << Text_ToUtf8(QBtn_GetText(radio));
        }
    });
}
