/*
 * Finds the application's picture files regardless of the case of their names and decodes them
 * into QImage. It also keeps the two session drawings, one per Target. Najdi resolves the path and
 * accepts only a regular file. Nacti decodes what Najdi found. Exists, Readable and Load are all
 * built on these two.
 */
#include "gui/core/QtPictureStore.h"

#include "core/IniFile.h"

#include <QString>

#include <filesystem>
#include <system_error>

namespace qmr {

namespace fs = std::filesystem;

namespace {

bool JeSoubor(const fs::path &p)
{
    // The error_code overload makes a missing or inaccessible path answer false instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

} // namespace

std::string QtPictureStore::Najdi(const std::string &path)
{
    if (path.empty())
        return {};
    const std::string found = ResolveNoCase(path);
    // A folder matching the name counts as not found.
    return JeSoubor(found) ? found : std::string();
}

QImage QtPictureStore::Nacti(const std::string &path)
{
    const std::string f = Najdi(path);
    QImage img;
    if (!f.empty())
        img.load(QString::fromStdString(f));
    return img;
}

bool QtPictureStore::Exists(const std::string &path) const { return !Najdi(path).empty(); }

// Readable decodes the whole image, so a header alone does not pass.
bool QtPictureStore::Readable(const std::string &path) const { return !Nacti(path).isNull(); }

bool QtPictureStore::Load(Target target, const std::string &path)
{
    QImage img = Nacti(path);
    // Returning before the assignment leaves the target's earlier picture in place.
    if (img.isNull())
        return false;
    (target == Target::Picture ? picture_ : pomRys_) = std::move(img);
    return true;
}

const QImage &QtPictureStore::Image(Target target) const
{
    return target == Target::Picture ? picture_ : pomRys_;
}

void QtPictureStore::Clear(Target target) { (target == Target::Picture ? picture_ : pomRys_) = QImage(); }

} // namespace qmr
