/*
 * Wraps a Qt Quick text editor as a control. The text and the focus live in the Qt item, and the
 * methods read and write them there. The constructor makes a bare TextInput for a single line and
 * a Flickable around a TextEdit for several, so the layout moves _view while text and focus go
 * through _editor. Changes of focus come back from Qt through a guarded connection, and KeyFilter
 * sees Tab and Enter before the editor does.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/QtText.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/DisplayItem.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"

#include <QCursor>

namespace fretzel {
namespace {

const QByteArray SINGLE_LINE = R"(TextInput {
    clip: true
    passwordCharacter: "•"
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
})";

// The editor grows with its text but is never lower than the view, so a click below the last line
// still lands on it. The user cannot drag the view; the cursor scrolls it. With a view 100 high at
// contentY 0, a cursor from 130 to 150 gives max(0, 50, min(0, 130)) = 50, which just brings its
// bottom into view.
const QByteArray MULTIPLE_LINES = R"(Flickable {
    id: view
    property Item editor: edit
    clip: true
    interactive: false
    contentHeight: edit.height
    TextEdit {
        id: edit
        width: view.width
        height: Math.max(view.height, contentHeight)
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        onCursorRectangleChanged: view.contentY = Math.max(
            0, cursorRectangle.bottom - view.height, Math.min(view.contentY, cursorRectangle.top))
    }
})";

} // namespace

class TextInput::KeyFilter final : public QObject {
public:
    // The editor is the parent, so Qt deletes the filter along with it and nobody has to keep the
    // pointer.
    explicit KeyFilter(TextInput& input) : QObject(&input._editor), _input(input) {
        input._editor.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports Shift+Tab as Key_Backtab. Answering true keeps the key from the editor, which
        // could otherwise insert a tab.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            _input.focusNeighbour(key == Qt::Key_Tab);
            return true;
        }
        // With several lines the key goes on to the editor and breaks the line. The focus is
        // cleared before the signal, so that a handler may focus another field without losing that
        // focus again.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && _input._lines == Lines::Single) {
            Stage::current().clearFocus();
            _input.entered.dispatch();
            return true;
        }
        return false;
    }

private:
    TextInput& _input;
};

// _editor is found through _view, and members are initialised in the order of their declaration,
// so _view must stay declared before _editor.
TextInput::TextInput(Lines lines)
    : _lines(lines),
      _background(add<Image>()),
      _view(Stage::current().window().createItem(lines == Lines::Single ? SINGLE_LINE : MULTIPLE_LINES,
                                                 item())),
      _editor(lines == Lines::Single ? _view : *_view.property("editor").value<QQuickItem*>()) {
    new KeyFilter(*this);
    onTap(this, [this] { setFocus(); });
    item().setCursor(Qt::IBeamCursor);
    QObject::connect(&_editor, &QQuickItem::activeFocusChanged, &_editor,
                     OwnerRef(this).guard([this](bool focused) {
                         // arrange() picks the skin by hasFocus(), which is Qt's state and no
                         // field that change() could compare.
                         invalidate();
                         focusChanged.dispatch(focused);
                     }));
}

TextInput::~TextInput() {
    retire(); // Qt's item may still lose the focus while the base classes go.
}

std::string TextInput::text() const {
    return _editor.property("text").toString().toStdString();
}

void TextInput::setText(const std::string& text) {
    _editor.setProperty("text", QString::fromStdString(text));
}

void TextInput::setTextFormat(const TextFormat& format) {
    applyTextFormat(_editor, format);
    change(_format, format);
}

void TextInput::setMasked(bool masked) {
    _editor.setProperty("echoMode", masked ? "Password" : "Normal");
}

void TextInput::setKeyboard(Keyboard keyboard) {
    _editor.setProperty("inputMethodHints",
                        int(keyboard == Keyboard::Email ? Qt::ImhEmailCharactersOnly : Qt::ImhNone));
}

bool TextInput::hasFocus() const {
    return _editor.hasActiveFocus();
}

void TextInput::setFocus() {
    _editor.forceActiveFocus();
    // The walk goes on past the first scroller, so that a field in nested containers is scrolled
    // into view in each of them.
    for (Sprite* holder = parent(); holder; holder = holder->parent())
        if (auto* scroller = dynamic_cast<ScrollContainer*>(holder))
            scroller->scrollIntoView(*this);
}

Size TextInput::measureContent() const {
    return {0, _editor.implicitHeight()};
}

// The larger of text with padding and skin wins: a padded height of 30 on a skin 44 high gives 44.
// The normal skin counts in all states, so focus does not alter the size through the skin.
Size TextInput::measure() const {
    const Size padded = Control::measure();
    const Size background = _backgrounds.normal.naturalSize;
    return {std::max(padded.width, background.width), std::max(padded.height, background.height)};
}

void TextInput::arrange() {
    _background.setSkin(!isEnabled() ? _backgrounds.disabled
                        : hasFocus() ? _backgrounds.focused
                                     : _backgrounds.normal);
    _background.setSize(width(), height());

    // A single line may use the padding above and below it, so that a low field does not cut its letters.
    const Rect area = contentArea();
    const bool single = _lines == Lines::Single;
    _view.setPosition({area.x, single ? 0 : area.y});
    _view.setSize({area.width, single ? height() : area.height});
}

void TextInput::focusNeighbour(bool forwards) {
    const Sprite* layer = this;
    // Climbs to the ancestor just below the root, so that Tab stays within the branch that holds
    // this field.
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();

    std::vector<TextInput*> inputs = layer->descendants<TextInput>();
    std::erase_if(inputs, [](const TextInput* input) {
        return !input->isShown() || !input->isEnabled() || input->isDisposed();
    });
    // The field is missing from the list when it is itself hidden, disabled or disposed, and then
    // the focus is left alone.
    const auto here = std::ranges::find(inputs, this);
    if (here != inputs.end())
        inputs[(here - inputs.begin() + (forwards ? 1 : inputs.size() - 1)) % inputs.size()]->setFocus();
}

} // namespace fretzel
