#pragma once
// The blocking loading overlay's content: the animated food loader at 100 by 100 and, when given, a white
// bold line of text under it. Opened by Helpers::showLoading over a barrier that a tap does not dismiss.

#include <QWidget>

class LoadingDialog : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingDialog(const QString &text = {}, QWidget *parent = nullptr);

    static constexpr int kImageSize = 100;
    static QString loaderAssetPath();
};
