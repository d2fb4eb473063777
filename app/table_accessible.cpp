// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <vector>

#include "app/table_widget.h"

namespace durak {

namespace {

using Part = TableWidget::Part;

// A part of the table without a widget of its own. Made once per part and index and kept in Qt's
// accessibility cache, so that a screen reader sees the same object each time.
class TablePartAccessible : public QAccessibleInterface {
public:
    // The index is a position, not a particular card: the same object speaks for whatever card
    // lies there when it is asked.
    TablePartAccessible(TableWidget* table, Part part, int index) : table_(table), part_(part), index_(index) {}

    // The QPointer turns null when the widget is destroyed, so a part still held by the cache
    // answers as invalid instead of reaching a dead table.
    bool isValid() const override { return !table_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(table_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        // The description repeats the name: screen readers say a description only when it differs,
        // and a client that reads descriptions alone still gets the words.
        if (!table_ || (t != QAccessible::Name && t != QAccessible::Description)) return {};
        return table_->PartName(part_, index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Every part reports the whole table's rectangle in screen coordinates; the place of a single
    // card is not given.
    QRect rect() const override {
        return table_ ? QRect(table_->mapToGlobal(QPoint(0, 0)), table_->size()) : QRect();
    }
    QAccessible::Role role() const override {
        return part_ == Part::Announcer ? QAccessible::Notification : QAccessible::ListItem;
    }
    // Announcers are read-only and take neither focus nor selection. A card or place is selected
    // when it matches SelectedPart, and focused only if the table has the keyboard as well.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!table_) return s;
        s.invisible = !table_->isVisible();
        if (part_ == Part::Announcer) {
            s.readOnly = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        const auto selected = table_->SelectedPart();
        s.selected = selected && selected->first == part_ && selected->second == index_;
        s.focused = s.selected && table_->hasFocus();
        return s;
    }

private:
    QPointer<TableWidget> table_;
    Part part_;
    int index_;
};

class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TableWidget* table) : QAccessibleWidget(table, QAccessible::Canvas) {}
    ~TableAccessible() override {
        // After the application has gone, Qt's cache is emptying itself and takes the parts along.
        if (!QCoreApplication::instance()) return;
        // The parts belong to Qt's cache, so they are deleted through it by id, which removes the
        // object and its entry together. An empty slot is an index that was not asked for.
        for (const auto& kept : {&announcers_, &cards_, &places_})
            for (QAccessibleInterface* part : *kept)
                if (part) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return table()->AccessibleName();
        case QAccessible::Description: return table()->AccessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return kAnnouncers + table()->HandCount() + table()->PlaceCount(); }

    // The order here must agree with TableWidget::ChildIndex, whose numbers go out with the focus
    // events. With six cards and two places, 0 to 7 are announcers, 8 to 13 cards, 14 and 15
    // places, and 16 gives null.
    QAccessibleInterface* child(int index) const override {
        const int cards = table()->HandCount();
        if (index >= 0 && index < kAnnouncers) return Kept(announcers_, Part::Announcer, index);
        if (index >= kAnnouncers && index < kAnnouncers + cards) return Kept(cards_, Part::Card, index - kAnnouncers);
        const int place = index - kAnnouncers - cards;
        if (place >= 0 && place < table()->PlaceCount()) return Kept(places_, Part::Place, place);
        return nullptr;
    }

    // Comparing pointers works because Kept returns the same object for the same part and index.
    // The search creates the parts it passes that do not exist yet.
    int indexOfChild(const QAccessibleInterface* part) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == part) return i;
        return -1;
    }

    // The keys' selection counts as focus only while the widget itself has it; otherwise a reader
    // would be sent to a card that gets no keys.
    QAccessibleInterface* focusChild() const override {
        const auto selected = table()->SelectedPart();
        if (!selected || !table()->hasFocus()) return nullptr;
        return child(table()->ChildIndex(selected->first, selected->second));
    }

private:
    TableWidget* table() const { return static_cast<TableWidget*>(widget()); }

    // The slot is taken by reference so that the new object is remembered in its list. Registering
    // hands it to Qt's cache, which owns it from then on.
    QAccessibleInterface* Kept(QAccessibleInterface*& slot, Part part, int index) const {
        if (!slot) {
            slot = new TablePartAccessible(table(), part, index);
            QAccessible::registerAccessibleInterface(slot);
        }
        return slot;
    }
    // The list grows to the highest index asked for and never shrinks: when the hand goes from
    // eight cards to six, the last two objects stay and serve again once the hand is that long.
    QAccessibleInterface* Kept(std::vector<QAccessibleInterface*>& kept, Part part, int index) const {
        if (static_cast<int>(kept.size()) <= index) kept.resize(index + 1, nullptr);
        return Kept(kept[index], part, index);
    }

    // Mutable because child() is const in Qt's interface, yet creates the parts on demand.
    mutable std::vector<QAccessibleInterface*> announcers_, cards_, places_;
};

// Qt offers each factory the objects it wants an interface for; null passes the object on to the
// other factories and Qt's own.
QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TableWidget::staticMetaObject.className()) && object && object->isWidgetType())
        return new TableAccessible(static_cast<TableWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallTableAccessibility() {
    // Each table's constructor calls this; the static initializer runs once, so the factory is not
    // installed again for a second table.
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace durak
