#include "NameOnlyIcons.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QMimeType>

namespace platform {
namespace {

class NameOnlyIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir())
            return icon(Folder);
        const QMimeType mime = typeOf(info);
        QIcon themed = QIcon::fromTheme(mime.iconName());
        if (themed.isNull())
            themed = QIcon::fromTheme(mime.genericIconName());
        return themed.isNull() ? icon(File) : themed;
    }

    QString type(const QFileInfo& info) const override
    {
        // Folders, drives and links are told by what the file system says
        // of them, without a read.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = typeOf(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType typeOf(const QFileInfo& info) const
    {
        return m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase m_types;
};

} // namespace

void useNameOnlyIcons(QFileDialog* dialog)
{
    auto* provider = new NameOnlyIconProvider;
    dialog->setIconProvider(provider);
    // The dialog's file system model asks the provider from a thread of its
    // own until the model is gone, which is only once the dialog's own
    // destruction is over.
    QObject::connect(dialog, &QObject::destroyed, [provider] { delete provider; });
}

} // namespace platform
