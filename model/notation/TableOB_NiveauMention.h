#pragma once
// The mention levels: one per ECTS letter.

#include "model/notation/TableOB_NiveauMention.decl.h"

class TXiNiveauMention : public TXiNiveauMention_Base
{
    CV_CLASSE(TXiNiveauMention, TXiNiveauMention_Base)

    using TXiNiveauMention_Base::TXiNiveauMention_Base;
};
