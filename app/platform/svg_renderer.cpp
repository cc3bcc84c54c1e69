#include "platform/svg_renderer.h"

#include "platform/optional_module.h"

namespace
{

const QString kSvgModule = QStringLiteral("tunzo_svg");

// Stands in when the module is missing (OptionalModule logs that once): nothing is drawn.
class MissingSvgRenderer : public SvgRenderer
{
public:
    bool isValid() const override { return false; }
    QSize defaultSize() const override { return {}; }
    void setAspectRatioMode(Qt::AspectRatioMode) override {}
    void render(QPainter *, const QRectF &) override {}
};

// A renderer made by the module's entry, or the stand-in when the entry is missing.
template <class Source>
std::unique_ptr<SvgRenderer> made(SvgRenderer *(*entry)(const Source &), const Source &source)
{
    if (SvgRenderer *renderer = entry ? entry(source) : nullptr)
        return std::unique_ptr<SvgRenderer>(renderer);
    return std::make_unique<MissingSvgRenderer>();
}

} // namespace

// Each entry is looked up once, on the first image, and kept.
std::unique_ptr<SvgRenderer> SvgRenderer::fromData(const QByteArray &svg)
{
    using Entry = SvgRenderer *(*)(const QByteArray &);
    static const auto entry =
        reinterpret_cast<Entry>(OptionalModule::resolve(kSvgModule, "tunzoCreateSvgRendererFromData"));
    return made(entry, svg);
}

std::unique_ptr<SvgRenderer> SvgRenderer::fromFile(const QString &path)
{
    using Entry = SvgRenderer *(*)(const QString &);
    static const auto entry =
        reinterpret_cast<Entry>(OptionalModule::resolve(kSvgModule, "tunzoCreateSvgRendererFromFile"));
    return made(entry, path);
}
