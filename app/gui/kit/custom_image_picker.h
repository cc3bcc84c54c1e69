#pragma once
// The image field of the staff forms (menu item: up to five images; category and logo: one). It shows the
// record's stored images (addresses) and the files picked on this device, opens the registered
// ImagePicker, keeps to the image limit and reports the new list of picked files to its owner, which keeps
// both lists; the field holds none of its own and follows the owner's lists as they change. The lists are
// any bindable property (a QProperty member or a Q_OBJECT_BINDABLE_PROPERTY through its QBindable).
//
//   new CustomImagePicker({.owner = controller, .existingImageUrls = &controller->existingImageUrls,
//                          .pickedFiles = &controller->pickedFiles,
//                          .onFilesChanged = [c](QList<PickedImage> files) { c->pickedFiles = files; },
//                          .title = trKey("foodImage")});

#include "platform/picked_image.h"

#include <QPointer>
#include <QProperty>
#include <QPropertyNotifier>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <qcorotask.h>
#include <variant>

class HoverCard;
class QHBoxLayout;
class QLabel;

class CustomImagePicker : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QObject *owner = nullptr; // holds both lists; the field stops touching them once it is gone
        QBindable<QStringList> existingImageUrls;
        QBindable<QList<PickedImage>> pickedFiles;
        std::function<void(QList<PickedImage>)> onFilesChanged;
        QString title;
        int height = 45;
        bool isSingle = false;
        int maxImages = 5;
        // False where the owner cannot drop a stored image from its record (the category form): the stored
        // images show without a remove button, and removing a picked file in single mode shows the stored
        // image again instead of emptying both lists.
        bool canRemoveStored = true;
    };
    // A shown image: a stored address or a picked file.
    using DisplayItem = std::variant<QString, PickedImage>;

    explicit CustomImagePicker(Options options, QWidget *parent = nullptr);

    // The field of a form controller that holds `existingImageUrls` and `pickedFiles`: a 45-pixel pick bar,
    // up to five images (one when `single`), picks stored in the controller's `pickedFiles`.
    template <class Owner>
    static CustomImagePicker *boundTo(Owner *owner, const QString &title, bool single, QWidget *parent,
                                      bool canRemoveStored = true)
    {
        QPointer<Owner> kept(owner);
        return new CustomImagePicker({.owner = owner,
                                      .existingImageUrls = &owner->existingImageUrls,
                                      .pickedFiles = &owner->pickedFiles,
                                      .onFilesChanged =
                                          [kept](QList<PickedImage> files) {
                                              if (kept)
                                                  kept->pickedFiles = std::move(files);
                                          },
                                      .title = title,
                                      .height = 45,
                                      .isSingle = single,
                                      .maxImages = 5,
                                      .canRemoveStored = canRemoveStored},
                                     parent);
    }

    // Single mode with a picked file: the picked files only; otherwise the stored addresses, then the files.
    QList<DisplayItem> displayItems() const;
    // Opens the platform picker unless a pick is already open or the limit is reached.
    QCoro::Task<> _pickImages();
    // The remove button of the shown image at `index`.
    void removeAt(int index);
    QString statusText() const;

private:
    int heldCount() const;
    int limit() const { return _options.isSingle ? 1 : 5; }
    void rebuild();

    Options _options;
    QPointer<QObject> _owner;
    bool _picking = false;
    HoverCard *_bar;
    QLabel *_status;
    QLabel *_countBadge;
    QWidget *_previewPanel;
    QHBoxLayout *_previewRow;
    QPropertyNotifier _existingWatch;
    QPropertyNotifier _pickedWatch;
};
