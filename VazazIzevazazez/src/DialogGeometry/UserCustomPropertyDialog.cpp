#include "DialogGeometry/UserCustomPropertyDialog.h"

UserCustomPropertyDialog::UserCustomPropertyDialog()
    : Serializable(false)
{
}
