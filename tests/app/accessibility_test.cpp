// Screen readers and desktop test tools find the designer's controls by
// their texts.

#include "tests/support/designer_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <set>

namespace {

using AccessibilityTest = DesignerFixture;

std::set<QString> AccessibleNames(QWidget* top) {
    std::set<QString> names;
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(top)};
    while (!pending.empty()) {
        QAccessibleInterface* iface = pending.back();
        pending.pop_back();
        if (!iface || !iface->isValid()) {
            continue;
        }
        names.insert(iface->text(QAccessible::Name));
        for (int i = 0; i < iface->childCount(); ++i) {
            pending.push_back(iface->child(i));
        }
    }
    return names;
}

TEST_F(AccessibilityTest, EveryControlOfTheMainWindowHasItsText) {
    StartDesigner();
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() &&
            w->windowTitle() == QStringLiteral("Quillo界面库-UI设计器-v1.4.9.1")) {
            top = w;
        }
    }
    ASSERT_NE(top, nullptr);
    const std::set<QString> names = AccessibleNames(top);
    for (const char* text : {"主菜单", "打包", "文件视图", "布局", "工具箱", "提示",
                             "button - 按钮", "指针", "左对齐", "父窗口内水平居中"}) {
        EXPECT_TRUE(names.count(QString::fromUtf8(text))) << text;
    }
}

}  // namespace
