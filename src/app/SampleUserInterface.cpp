#include "SampleUserInterface.h"

namespace zelj {

// A box that asks is declined, so that no sample retries or confirms anything.
BoxAnswer SampleUserInterface::Show(const Message& box) {
    switch (box.buttons) {
        case BoxButtons::OK:
            return BoxAnswer::OK;
        case BoxButtons::YesNo:
            return BoxAnswer::No;
        case BoxButtons::OKCancel:
        case BoxButtons::YesNoCancel:
        case BoxButtons::RetryCancel:
            return BoxAnswer::Cancel;
        case BoxButtons::AbortRetryIgnore:
            return BoxAnswer::Abort;
    }
    return BoxAnswer::OK;
}

}  // namespace zelj
