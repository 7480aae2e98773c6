#pragma once
// A table of mention levels that held nothing gets the levels A to F with
// their default labels, percentages and minimum grades, on the scale of 30
// when the application's variant is 1 and the base grades on 30, on the
// scale of 20 otherwise, D one grade step above E.

#include "model/nettables/NetTableOB_NiveauMention.decl.h"

class TGestionnaireArticlesInitiauxNiveauMention : public TGestionnaireArticlesInitiauxOB
{
    CV_CLASSE(TGestionnaireArticlesInitiauxNiveauMention, TGestionnaireArticlesInitiauxOB)

public:
    using TGestionnaireArticlesInitiauxOB::TGestionnaireArticlesInitiauxOB;

    void CompleterArticles(Cardinal ANombreArticlesAvant) override;
};

// The scale of 30 holds when the variant is 1 and the base's scale is 30.
bool MentionsSur30(Byte AVarianteBareme, double ABaremeNotation);
