#pragma once
// JPEG pictures (the splash artwork, member photos) decoded through libjpeg.
#include <QByteArray>
#include <QImage>
#include <QString>

QImage DecodeJpeg(const QByteArray &data);   // null image when the data is not a JPEG
QImage LoadJpegFile(const QString &path);
