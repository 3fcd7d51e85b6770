/*
 * Chooses between the two brandings by the distributor code, and draws the logo into a transparent
 * pixmap that is three heights wide: a coloured square holding the white initial, with the short
 * name in the same colour beside it.
 */
#include "Branding.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace zelj {

bool IsMakerBranding(std::string_view distributorCode) {
    return distributorCode == "b";
}

QString CompanyName(std::string_view distributorCode) {
    return IsMakerBranding(distributorCode) ? QStringLiteral("Quillmark, Ltd.")
                                            : QStringLiteral("Merrowind, Inc.");
}

// A plain mark: the company's initial in a rounded square, and the product's short
// name beside it, in the branding's own colour.
QPixmap Logo(std::string_view distributorCode, int height) {
    const bool maker = IsMakerBranding(distributorCode);
    const QColor ink = maker ? QColor(0, 51, 102) : QColor(0, 90, 60);
    const QString initial = maker ? QStringLiteral("Q") : QStringLiteral("M");

    QPixmap pixmap(height * 3, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath square;
    // The square fills the left height-by-height cell, inset by one pixel, with corners rounded by
    // a sixth of the height. At height 48 this is a 46-pixel square with a radius of 8.
    square.addRoundedRect(QRectF(1, 1, height - 2, height - 2), height / 6.0, height / 6.0);
    painter.fillPath(square, ink);

    QFont font("Liberation Serif");
    font.setBold(true);
    // The initial is two thirds of the height and is centred in the first cell; at height 48 it is
    // 32 pixels.
    font.setPixelSize(height * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, height, height), Qt::AlignCenter, initial);

    font.setFamily("Liberation Sans");
    font.setPixelSize(height / 2);
    painter.setFont(font);
    painter.setPen(ink);
    // The short name starts a sixth of the height past the first cell, at half the height in pixel
    // size. For height 48 it begins at x = 56 with 24-pixel type.
    painter.drawText(QRect(height + height / 6, 0, height * 2, height),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ZEL-J"));
    return pixmap;
}

}  // namespace zelj
