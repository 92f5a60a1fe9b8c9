/*
 * Inflates one member of a zip archive into memory, trying the exact name before a
 * case-insensitive match. The size the archive declares is checked before the buffer is allocated,
 * and exactly that many bytes must arrive. Any failure gives nullopt without a reason.
 */
#include "uilib/internal/zip_member.h"

#include <zip.h>

#include <memory>

namespace {

// A picture bigger than this is refused rather than inflated into memory.
constexpr zip_uint64_t kMaxMemberSize = 256u << 20;

// Discarding always frees the handle; zip_close can fail and leave it open.
struct ArchiveCloser {
    void operator()(zip_t* za) const { zip_discard(za); }
};
struct FileCloser {
    void operator()(zip_file_t* zf) const { zip_fclose(zf); }
};

}  // namespace

std::optional<QByteArray> Zip_ReadMember(const QString& archive, const QString& name,
                                         const QString& password) {
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> za(
        zip_open(archive.toLocal8Bit().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!za) {
        return std::nullopt;
    }
    // Member names use forward slashes, so "img\a.png" is looked up as "img/a.png".
    const QByteArray member = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).toUtf8();
    zip_int64_t index = zip_name_locate(za.get(), member.constData(), ZIP_FL_ENC_GUESS);
    if (index < 0) {
        index = zip_name_locate(za.get(), member.constData(), ZIP_FL_ENC_GUESS | ZIP_FL_NOCASE);
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The index test comes first, so a negative index never reaches libzip as a huge unsigned one.
    if (index < 0 || zip_stat_index(za.get(), index, 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxMemberSize) {
        return std::nullopt;
    }
    // Kept in a variable so the pointer stays valid during the open call.
    const QByteArray secret = password.toUtf8();
    std::unique_ptr<zip_file_t, FileCloser> zf(zip_fopen_index_encrypted(
        za.get(), index, 0, password.isEmpty() ? nullptr : secret.constData()));
    if (!zf) {
        return std::nullopt;
    }
    QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    zip_int64_t got = 0;
    // A read may return fewer bytes than asked; 0 here means the data ended early.
    while (got < static_cast<zip_int64_t>(stat.size)) {
        const zip_int64_t n = zip_fread(zf.get(), data.data() + got, stat.size - got);
        if (n <= 0) {
            return std::nullopt;
        }
        got += n;
    }
    // Reading past the end lets libzip check the CRC, which a wrong
    // traditional password passing the one-byte check does not survive.
    char probe;
    if (zip_fread(zf.get(), &probe, 1) != 0) {
        return std::nullopt;
    }
    return data;
}
