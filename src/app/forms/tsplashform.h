#pragma once
#include <QWidget>

// The start-up picture: 500 x 228, no border, centred; freed at the first login.
class TsplashForm : public QWidget {
    Q_OBJECT
public:
    TsplashForm();
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_picture;
};
