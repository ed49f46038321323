/*
 * Paints a group's captions in one pass and gives assistive tools an interface for each of them.
 * Qt calls the installed factory when a tool first asks about a RowCaptions; the pane it returns
 * makes the caption interfaces on demand. Each of those finds its caption by index in the widget's
 * vector, so captions may be appended but not removed or reordered. Caption rectangles in the
 * group's coordinates serve unchanged as the widget's own, because the widget sits at the group's
 * top left corner.
 */
#include "ui/widgets/row_captions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

namespace quillomat {

namespace {

// One caption as assistive tools see it: static text with the caption's words, where it is drawn.
class CaptionAccessible final : public QAccessibleInterface {
public:
    CaptionAccessible(RowCaptions& captions, std::size_t index)
        : m_captions(&captions)
        , m_index(index)
    {
    }

    // A tool may still hold this interface after the widget is gone; the QPointer is null by then,
    // and the methods that need the widget check here first.
    [[nodiscard]] bool isValid() const override { return !m_captions.isNull(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override
    {
        return isValid() ? m_captions->window()->windowHandle() : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_captions.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        return isValid() && type == QAccessible::Name ? caption().text : QString();
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override { }

    [[nodiscard]] QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        const QRect& place = caption().rect;
        // Only the corner needs mapping, since moving to screen coordinates leaves the size as it
        // is.
        return {m_captions->mapToGlobal(place.topLeft()), place.size()};
    }

    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid() || !m_captions->isVisible();
        return state;
    }

private:
    // Call only while isValid(), as it goes through the widget pointer unchecked.
    [[nodiscard]] const RowCaptions::Caption& caption() const { return m_captions->captions().at(m_index); }

    QPointer<RowCaptions> m_captions;
    std::size_t m_index;
};

// The widget as assistive tools see it: a pane whose children are its captions.
class RowCaptionsAccessible final : public QAccessibleWidget {
public:
    explicit RowCaptionsAccessible(RowCaptions& captions)
        : QAccessibleWidget(&captions, QAccessible::Pane)
    {
    }

    // A copy would delete the same child interfaces a second time.
    RowCaptionsAccessible(const RowCaptionsAccessible&) = delete;
    RowCaptionsAccessible& operator=(const RowCaptionsAccessible&) = delete;

    ~RowCaptionsAccessible() override
    {
        // The captions have no QObject whose destruction would clear them from the accessibility
        // cache, so the pane removes them by id.
        for (const QAccessible::Id id : m_childIds) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    [[nodiscard]] int childCount() const override { return int(captions().captions().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Made when first asked for; the accessibility cache owns them until this one goes.
        while (m_childIds.size() <= std::size_t(index)) {
            // Fills the list without gaps so that position and caption index agree: asking for
            // child 4 first registers 0 to 4, and asking for child 2 later adds nothing.
            m_childIds.push_back(QAccessible::registerAccessibleInterface(
                new CaptionAccessible(captions(), m_childIds.size())));
        }
        return QAccessible::accessibleInterface(m_childIds[std::size_t(index)]);
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Searching only the children made so far is enough, as a tool can hold no others.
        for (std::size_t index = 0; index < m_childIds.size(); ++index) {
            if (QAccessible::accessibleInterface(m_childIds[index]) == child) {
                return int(index);
            }
        }
        return -1;
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        // The reverse of the mapping in CaptionAccessible::rect(): the screen point is brought
        // into the widget, where the caption rectangles lie.
        const QPoint local = captions().mapFromGlobal(QPoint(x, y));
        for (int index = 0; index < childCount(); ++index) {
            if (captions().captions()[std::size_t(index)].rect.contains(local)) {
                return child(index);
            }
        }
        return nullptr;
    }

private:
    [[nodiscard]] RowCaptions& captions() const { return *static_cast<RowCaptions*>(widget()); }

    mutable std::vector<QAccessible::Id> m_childIds;
};

QAccessibleInterface* accessibleRowCaptions(const QString& className, QObject* object)
{
    // Qt offers the factory other classes too; null leaves those to their own interfaces.
    if (className == QLatin1String(RowCaptions::staticMetaObject.className()) && object->isWidgetType()) {
        return new RowCaptionsAccessible(*static_cast<RowCaptions*>(object));
    }
    return nullptr;
}

} // namespace

RowCaptions::RowCaptions(QWidget& group)
    : QWidget(&group)
{
    // A function-local static runs its initializer once per process, however many groups are
    // built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleRowCaptions);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Taken once, so the group needs its final size before this.
    setGeometry(group.rect());
    // Puts the captions beneath siblings that already exist; ones created later are stacked above
    // anyway.
    lower();
}

void RowCaptions::add(Caption caption)
{
    // Schedules no repaint: once the widget has been shown, the caller has to call update() to see
    // the new caption.
    m_captions.push_back(std::move(caption));
}

// As a label draws itself: its background, then the text at the left, centred in its height.
void RowCaptions::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const Caption& caption : m_captions) {
        if (!event->region().intersects(caption.rect)) {
            continue;
        }
        painter.fillRect(caption.rect, caption.background);
        painter.setFont(caption.font);
        painter.setPen(caption.color);
        painter.drawText(caption.rect, Qt::AlignLeft | Qt::AlignVCenter, caption.text);
    }
}

} // namespace quillomat
