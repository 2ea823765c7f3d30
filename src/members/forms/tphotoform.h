#pragma once
#include <QDialog>
#include <QImage>

class QLabel;

// Member photos: a JPEG through the program's own decoder, any other format
// Qt's picture loader reads. A null image when the file cannot be read.
QImage LoadMemberPhoto(const QString &path);

// The photo viewer "会员照片": a sizeable window whose only control, Image1,
// fills it and stretches the picture to its size.
class TphotoForm : public QDialog {
    Q_OBJECT
public:
    TphotoForm();
    // Shows the picture at its own pixel size, centred on the main window
    // (at 0 where the picture is larger than that window).
    void ShowPicture(const QImage &picture);

    QLabel *Image1;
};
