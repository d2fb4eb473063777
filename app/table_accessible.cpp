// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_accessible.h"

#include <QAccessibleWidget>

#include "app/table_widget.h"

namespace durak {

namespace {

class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TableWidget* table) : QAccessibleWidget(table, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        const auto* table = static_cast<const TableWidget*>(widget());
        switch (t) {
        case QAccessible::Name: return table->AccessibleName();
        case QAccessible::Description: return table->AccessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TableWidget::staticMetaObject.className()) && object && object->isWidgetType())
        return new TableAccessible(static_cast<TableWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallTableAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace durak
