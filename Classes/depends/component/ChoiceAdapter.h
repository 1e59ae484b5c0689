#pragma once

#include <map>
#include <string>

#include "depends/component/GridView.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

// Feeds one GridView with the cells of one kind of item at a time (the type key, a category
// name) and marks the chosen item with a frame picture laid over its cell. It remembers one
// chosen item number per type for its whole life; a type it has not seen yet counts item 1 as
// chosen. Choices are item numbers as the grid reports them: a number that no cell carries
// (0, -1...) shows no frame.
class ChoiceAdapter : public engine::Ref {
public:
    static constexpr long kFirstItem = 1;
    static constexpr int kFrameZOrder = 100;

    // Null (logged) without a grid. A frame picture that does not load leaves the choices
    // without a frame (logged).
    static ChoiceAdapter* create(GridView* grid, const std::string& framePicture);
    bool init(GridView* grid, const std::string& framePicture);
    ~ChoiceAdapter() override;

    // The grid shows `cells` from now on, as items of `type`; no frame shows until a choice is
    // made or shown again.
    void setData(GridCells cells, const std::string& type);
    const std::string& getType() const { return _type; }

    // Frames the cell carrying `number` (none when no cell does) and remembers `number` as
    // the current type's choice.
    void setChoose(long number);
    // Frames the current type's remembered choice.
    void defaultChoose();
    // The remembered choice of the current type, or of `type`; kFirstItem when there is none.
    long getChoose() const { return getChoose(_type); }
    long getChoose(const std::string& type) const;

    // The number of the framed cell; 0 while no frame shows.
    long getFramedNumber() const { return _framedNumber; }
    GridView* getGridView() const { return _grid.get(); }
    engine::Sprite* getFrame() const;

private:
    void showFrameOn(long number);
    void hideFrame();

    engine::RefPtr<GridView> _grid;
    engine::RefPtr<engine::Sprite> _frame;
    std::string _type;
    std::map<std::string, long> _choices;
    long _framedNumber = 0;
};
