// Images loaded by path under the installation folder, and image lists.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/image_rec.h"
#include "uilib/internal/record_table.h"
#include "uilib/internal/zip_member.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace {

// Images and image lists live for the whole run (the library has no call to
// free them); the tables free them at exit.
QRecordTable<QImageRec>& Images() {
    return QRecordTable<QImageRec>::Instance();
}

// The entry of `dir` named `name`, exactly or else without regard to case.
std::optional<QString> MatchEntry(const QString& dir, const QString& name) {
    // The exact name is tried first, so the folder is listed only when that fails. Where several
    // entries differ from the name only in case, the first one listed wins.
    if (QFileInfo::exists(dir + QLatin1Char('/') + name)) {
        return dir + QLatin1Char('/') + name;
    }
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir + QLatin1Char('/') + entry;
        }
    }
    return std::nullopt;
}

// A relative path resolves against the installation folder, never the working directory.
std::optional<QString> ResolveImagePath(const std::wstring& path) {
    QString p = QStr(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty()) {
        return std::nullopt;
    }
    QString dir;
    if (QDir::isAbsolutePath(p)) {
        dir = QStringLiteral("/");
    } else {
        dir = QFileInfo(QStr(QL_GetExecutablePath())).absolutePath();
    }
    // The path as written is tried whole before the walk below. cleanPath folds the doubled slash
    // that joining "/" to an absolute path leaves, and resolves "." and ".." by text alone.
    if (QFileInfo::exists(QDir::cleanPath(dir + QLatin1Char('/') + p))) {
        return QDir::cleanPath(dir + QLatin1Char('/') + p);
    }
    // The walk replaces each part with the name really on disk: "Skin/OK.PNG" becomes
    // "skin/ok.png" under the folder if those are the entries found. One part without a match
    // fails the whole path.
    for (const QString& part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".")) {
            continue;
        }
        if (part == QLatin1String("..")) {
            // absolutePath() of a path is the folder holding it, so this goes up one level.
            dir = QFileInfo(dir).absolutePath();
            continue;
        }
        std::optional<QString> next = MatchEntry(dir == QLatin1String("/") ? QString() : dir, part);
        if (!next) {
            return std::nullopt;
        }
        dir = *next;
    }
    return dir;
}

HIMAGE NewImage(QImage image, bool stretch) {
    return Images().Add(
        new QImageRec{std::move(image), stretch ? QIMAGE_DRAW_STRETCH : QIMAGE_DRAW_NORMAL, RECT{}});
}

}  // namespace

bool QImage_IsAlive(const void* handle) {
    return Images().IsLive(handle);
}

// The cache key is the resolved path, so different spellings that resolve alike share one record,
// and a file changed after its first load is not read again. The stretch flag is in the key
// because the drawing mode is stored in the record. Failures are not cached: a later call tries
// the file again.
HIMAGE QImage_LoadFile(const std::wstring& path, bool stretch) {
    // Images live for the whole run, so one file is loaded once.
    static std::map<std::pair<QString, bool>, HIMAGE> cache;
    std::optional<QString> file = ResolveImagePath(path);
    // The resolver also accepts folders, which cannot be read as an image.
    if (!file || !QFileInfo(*file).isFile()) {
        return nullptr;
    }
    auto key = std::make_pair(*file, stretch);
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    QFile f(*file);
    if (!f.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    // The content decides the format: icon files may hold PNG data under another name.
    QImage image = QImage::fromData(f.readAll());
    if (image.isNull()) {
        return nullptr;
    }
    HIMAGE rec = NewImage(std::move(image), stretch);
    cache.emplace(key, rec);
    return rec;
}

// The password is part of the key, so an image read with one password is not handed out for
// another. Images from an archive start in normal mode; another mode takes a view.
HIMAGE QImage_LoadZip(const std::wstring& zipFile, const std::wstring& imageName,
                      const std::wstring& password) {
    static std::map<std::tuple<QString, QString, QString>, HIMAGE> cache;
    std::optional<QString> archive = ResolveImagePath(zipFile);
    if (!archive || !QFileInfo(*archive).isFile() || imageName.empty()) {
        return nullptr;
    }
    auto key = std::make_tuple(*archive, QStr(imageName), QStr(password));
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    std::optional<QByteArray> data = Zip_ReadMember(*archive, std::get<1>(key), std::get<2>(key));
    // A member that cannot be read and one that cannot be decoded both end as a null image here.
    QImage image = data ? QImage::fromData(*data) : QImage();
    if (image.isNull()) {
        return nullptr;
    }
    HIMAGE rec = NewImage(std::move(image), false);
    cache.emplace(std::move(key), rec);
    return rec;
}

// The view is a record of its own, so its mode and grid leave the source image's record, which
// other callers may share through the cache, unchanged. Each call adds a record that stays for the
// run.
HIMAGE QImage_CreateView(HIMAGE image, const RECT* region, int mode, const RECT* grid) {
    if (!QImage_IsAlive(image)) {
        return nullptr;
    }
    QImage part = image->image;
    if (region) {
        // Cutting the region to the image matters because copy() would pad the part outside with
        // blank pixels. Of an image 100 wide, a region from 80 to 120 keeps 20 columns.
        part = part.copy(QRectFrom(*region).intersected(part.rect()));
        if (part.isNull()) {
            return nullptr;
        }
    }
    HIMAGE view = NewImage(std::move(part), false);
    view->mode = std::clamp(mode, static_cast<int>(QIMAGE_DRAW_NORMAL),
                            static_cast<int>(QIMAGE_DRAW_NINEGRID));
    if (grid && mode == QIMAGE_DRAW_NINEGRID) {
        // Borders that do not fit leave at least nothing of the middle, never less.
        const int w = view->image.width();
        const int h = view->image.height();
        // Left and top are served first, right and bottom get what remains: at width 10, borders
        // of 7 and 6 become 7 and 3, with a middle of 0. PaintNineGrid subtracts these borders
        // from the image size and relies on their fitting.
        const int left = std::clamp(grid->left, 0, w);
        const int top = std::clamp(grid->top, 0, h);
        view->grid = RECT{left, top, std::clamp(grid->right, 0, w - left),
                          std::clamp(grid->bottom, 0, h - top)};
    }
    return view;
}

HIMAGE QImage_CreateMissing(const std::wstring& label, int cx, int cy) {
    QImage image(std::max(cx, 8), std::max(cy, 8), QImage::Format_ARGB32);
    image.fill(QColor(220, 220, 220));
    QPainter painter(&image);
    painter.setPen(QColor(200, 40, 40));
    painter.drawLine(0, 0, image.width() - 1, image.height() - 1);
    painter.drawLine(0, image.height() - 1, image.width() - 1, 0);
    painter.setPen(QColor(120, 120, 120));
    // A one-pixel outline falls one pixel beyond the rectangle's width and height, hence the
    // shrinking.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(image.rect(), Qt::AlignCenter, QStr(label));
    // The painter must let go of the image before it is moved into the record.
    painter.end();
    return NewImage(std::move(image), true);
}

int QImage_GetWidth(HIMAGE image) {
    return QImage_IsAlive(image) ? image->image.width() : 0;
}
int QImage_GetHeight(HIMAGE image) {
    return QImage_IsAlive(image) ? image->image.height() : 0;
}

HIMAGELIST QImageList_Create(int cx, int cy) {
    return QRecordTable<QImageListRec>::Instance().Add(new QImageListRec{cx, cy, false, {}});
}

// The result is the index that Pixmap() takes. Adding an image twice gives two indexes, and the
// list holds handles, not copies.
int QImageList_AddImage(HIMAGELIST list, HIMAGE image) {
    if (!list || !QImage_IsAlive(image)) {
        return -1;
    }
    list->images.push_back(image);
    return static_cast<int>(list->images.size()) - 1;
}

void QImageList_EnableFixedSize(HIMAGELIST list, bool fixed) {
    if (list) {
        list->fixedSize = fixed;
    }
}

int QImageList_GetCount(HIMAGELIST list) {
    return list ? static_cast<int>(list->images.size()) : 0;
}

QPixmap QImageListRec::Pixmap(int index) const {
    if (index < 0 || index >= static_cast<int>(images.size())) {
        return QPixmap();
    }
    QPixmap pixmap = QPixmap::fromImage(images[index]->image);
    // A smaller image keeps its size unless the size is fixed. In a 16 by 16 list, 32 by 16
    // becomes 16 by 8, and 8 by 8 grows to 16 by 16 only when fixed. The aspect ratio is kept, so
    // one side may stay short.
    if (fixedSize || pixmap.width() > cx || pixmap.height() > cy) {
        pixmap = pixmap.scaled(cx, cy, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
}

void QWnd_SetImage(HWINDOW wnd, HIMAGE image) {
    if (!QWnd_IsAlive(wnd)) {
        return;
    }
    // The window gets its own copy of the record, so a later change to the image's mode or grid
    // does not reach it. A handle that is not live clears the background.
    wnd->background = QImage_IsAlive(image) ? std::make_shared<QImageRec>(*image) : nullptr;
    if (wnd->widget) {
        wnd->widget->update();
    }
}
