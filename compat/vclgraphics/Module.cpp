// Start-up of the drawing layer.

void InitialiserUnites_compat_vclgraphics()
{
}
