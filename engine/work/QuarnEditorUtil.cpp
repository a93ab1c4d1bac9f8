#include "engine/work/QuarnEditorUtil.h"

namespace {

IQuarnProgress*& View()
{
    static IQuarnProgress* view = nullptr;
    return view;
}

} // namespace

void CQuarnEditorUtil::SetView(IQuarnProgress* view) { View() = view; }

IQuarnProgress* CQuarnEditorUtil::GetView() { return View(); }

void CQuarnEditorUtil::UpdateProgress(int value)
{
    if (IQuarnProgress* view = View())
        view->UpdateProgress(value);
}
