// SVG images drawn through the renderer the svg module makes: the document, its size and its fit.

#include "platform/svg_renderer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// `renderer` drawn into a transparent 48 by 48 image, over the whole image.
QImage drawn(SvgRenderer &renderer)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, 48, 48));
    return image;
}

TEST(SvgRenderer, DrawsTheDocumentScaledToItsBounds)
{
    // The left half of a 24 by 24 view box in red.
    const auto renderer = SvgRenderer::fromData(
        "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
        "<rect width='12' height='24' fill='#ff0000'/></svg>");
    ASSERT_TRUE(renderer->isValid());
    EXPECT_EQ(renderer->defaultSize(), QSize(24, 24));
    const QImage image = drawn(*renderer);
    EXPECT_EQ(image.pixelColor(20, 24), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(28, 24).alpha(), 0);
}

TEST(SvgRenderer, StretchesOrFitsAWideViewBox)
{
    const QByteArray wide = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 12'>"
                            "<rect width='24' height='12' fill='#0000ff'/></svg>";
    const auto stretched = SvgRenderer::fromData(wide);
    EXPECT_EQ(drawn(*stretched).pixelColor(24, 4), QColor(Qt::blue));

    // Fitted, the view box is centred: 48 by 24 from y 12.
    const auto fitted = SvgRenderer::fromData(wide);
    fitted->setAspectRatioMode(Qt::KeepAspectRatio);
    const QImage image = drawn(*fitted);
    EXPECT_EQ(image.pixelColor(24, 4).alpha(), 0);
    EXPECT_EQ(image.pixelColor(24, 24), QColor(Qt::blue));
}

TEST(SvgRenderer, ReadsResourcesAndRefusesWhatIsNoImage)
{
    const auto resource = SvgRenderer::fromFile(QStringLiteral(":/assets/svg/whatsapp.svg"));
    EXPECT_TRUE(resource->isValid());
    EXPECT_FALSE(resource->defaultSize().isEmpty());

    for (auto &broken : {SvgRenderer::fromFile(QStringLiteral(":/assets/svg/absent.svg")),
                         SvgRenderer::fromData("<svg><rect width='4'")}) {
        EXPECT_FALSE(broken->isValid());
        const QImage image = drawn(*broken);
        EXPECT_EQ(image.pixelColor(24, 24).alpha(), 0);
    }
}

} // namespace
