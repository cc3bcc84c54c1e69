#pragma once
// How to find the review link: three numbered steps, the Place ID alternative with a button that opens
// Google's Place ID finder (the help stays open), and a warning about the Business ID. A bottom sheet on a
// narrow window, else a dialog at most 480 pixels wide.

class GoogleReviewController;
class QWidget;

// Opens the help and gives its content.
QWidget *showReviewLinkHelp(GoogleReviewController &controller);
