// SPDX-License-Identifier: GPL-3.0-or-later
// The program's tool-tips: light grey, shown half a second after the pointer comes to rest on a
// control, kept up 65 s.
#include "dialogs/tool_tips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace durak {

namespace {

// The application's own style with the tip timing changed; it also gives every widget the long
// display time the first time that widget asks for its tip.
class ToolTipStyle : public QProxyStyle {
public:
    explicit ToolTipStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_ToolTip_WakeUpDelay: return kToolTipWakeUpMs;
        // Qt shows the next control's tip almost at once while this delay runs; none at all keeps
        // the half second for every control.
        case SH_ToolTip_FallAsleepDelay: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->toolTipDuration() < 0) widget->setToolTipDuration(kToolTipShowMs);
        }
        return QProxyStyle::eventFilter(watched, event);
    }
};

}  // namespace

void SetUpToolTips() {
    if (dynamic_cast<ToolTipStyle*>(QApplication::style())) return;
    auto* style = new ToolTipStyle(QApplication::style()->name());
    QApplication::setStyle(style);  // the application owns it from here
    qApp->installEventFilter(style);
    // After the style: a new style may bring its own tip colours.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(kToolTipColour));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);
}

}  // namespace durak
