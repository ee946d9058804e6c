#pragma once

#include <vector>

#include "platform/scene/Action.h"

namespace engine {

// Runs its steps one after another; time left over when a step ends goes to the
// next one in the same frame. Retains its steps.
class Sequence : public Action {
public:
    template <class... Steps>
    static Sequence* create(Steps*... steps) { return create(std::vector<Action*>{steps...}); }
    static Sequence* create(const std::vector<Action*>& steps);

    void start(Node* target) override;
    float step(float seconds) override;
    bool isDone() const override;
    float duration() const override;

protected:
    Sequence() = default;
    ~Sequence() override;
    bool init(const std::vector<Action*>& steps);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    std::vector<Action*> steps_;
    std::size_t current_ = 0;
};

}  // namespace engine
